// What every calculator page shares: reading and writing number text in
// fields, the red "!!!" error marker, the calculation block that turns any
// failure into the marker, and the parameter selector that picks which
// fields a page computes.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/numtext.h"
#include "app/real.h"
#include "controls/all.h"

namespace vt {

inline constexpr const char* kMarkerCaption = "!!!";
inline constexpr const char* kMarkerHint = "Sprawdź poprawność wprowadzonych danych";

void clearMarker(Label& marker);
void showMarker(Label& marker);

// A field's text as a number (StrToFloat; throws ConvertError).
Real number(const Control& field);
// The number text of RoundDigits(digits, x).
std::string roundedText(int digits, Real x);
// Writes the rounded number text into a field or label (text-setting rule:
// a changed edit text runs its change handler at once).
void showRounded(Control& target, int digits, Real x);

// Runs one calculation: a Failure inside `body` (bad number text, arithmetic
// that cannot be done, a control rule) ends it and shows the marker; a run
// that gets to the end clears the marker. Any other exception is a
// programming error and propagates to the application's error box. Returns
// whether the body ran to its end.
bool calculate(Label& marker, const std::function<void()>& body);

// A result field is yellow and read-only, an input field white and editable.
void setComputed(Edit& field, bool computed);

// A parameter selector: a clickable image that cycles a mode counter; the
// fields the new mode computes turn yellow and read-only, the others white
// and editable. The mode starts at 0 and the form's colours match mode 0.
class ParameterSelector {
public:
    // computedByMode[m] lists the fields mode m computes; `cycle` lists every
    // field the selector recolours.
    ParameterSelector(std::vector<Edit*> cycle, std::vector<std::vector<Edit*>> computedByMode);

    int mode() const { return mode_; }
    void reset() { mode_ = 0; }
    // One click: next mode (wrapping), recolour, then the afterClick hook.
    void click();
    bool computes(const Edit& field) const;

    // Runs after the recolouring (for example a page's own enabling, or its
    // recalculation on the pages that recalculate on a click).
    std::function<void(int mode)> afterClick;

private:
    std::vector<Edit*> cycle_;
    std::vector<std::vector<Edit*>> computedByMode_;
    int mode_ = 0;
};

}  // namespace vt
