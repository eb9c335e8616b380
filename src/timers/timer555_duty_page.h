// What the two duty-cycle astable pages ("51-99%" and "1-99%") share: the
// place of each control on the sheet, and the period display below the
// schematic (duty bar, period picture with its H, L and 0 marks, and the T,
// tH and tL labels).
#pragma once

#include <functional>
#include <string>

#include "app/calculator.h"
#include "app/page.h"
#include "timers/timer555_duty_formulas.h"
#include "timers/timer555_period.h"

namespace vt {

namespace timer555::layout {
// The schematic at 1:1, and the part fields in the column it leaves on its
// left, each beside its part.
inline constexpr Rect kSchematic{0, 20, 244, 204};
inline constexpr Rect kUpperPart{4, 50, 48, 21};
inline constexpr Rect kLowerPart{4, 110, 48, 21};
inline constexpr Rect kCapacitor{4, 172, 48, 21};
inline constexpr int kUnitX = 55;
inline constexpr Rect kSelector{256, 2, 24, 24};
inline constexpr int kMarkerX = 226;
// Frequency and duty below the schematic.
inline constexpr Rect kFrequency{56, 232, 80, 21};
inline constexpr Rect kDuty{56, 258, 80, 21};
inline constexpr int kFormulas = 344;
inline constexpr int kFormulaStep = 16;
}  // namespace timer555::layout

class Timer555DutyPage : public Page {
public:
    // Two of f, C, RB, RA and d from the three others, in the selector's
    // order, by the page's wiring.
    std::optional<PageCalculation> describe() const override;

protected:
    using Page::Page;

    // The form names and texts that set the two pages apart.
    struct Names {
        const char* schematic;
        const char* marker;
        const char* ra;
        const char* rb;
        const char* capacitance;
        const char* capacitanceText;
        const char* frequency;
        const char* duty;
        const char* dutyCaption;
        const char* selectorImage;
        const char* bar;
        const char* picture;
        const char* period;
        const char* high;
        const char* low;
        const char* highFormula;
        const char* button;
    };
    // Creates the page's controls top to bottom: the schematic with the part
    // fields in the column it leaves on its left, f and d below it, the
    // period display and the formulas. The page computes by `wiring`. The
    // selector's click runs `onSelector`, every field's change and the
    // hidden button `calculate`.
    void buildForm(const Names& names, const timer555::DutyWiring& wiring,
                   std::function<void()> onSelector, const std::function<void()>& calculate);

    // Creates the period display with its form names and returns it.
    timer555::PeriodDisplay periodDisplay(const std::string& bar, const std::string& picture,
                                          const std::string& period, const std::string& high,
                                          const std::string& low);

    // The calculation of the selector's mode (timer555::solveParts, then d).
    // Each mode reads only fields it does not write; the values of this run,
    // computed or read, feed the period display and the check.
    void calculateDuty();

    // Set by buildForm.
    const timer555::DutyWiring* wiring_ = nullptr;
    std::string dutyCaption_;
    Edit* ra_ = nullptr;           // RA [Ω]
    Edit* rb_ = nullptr;           // RB [Ω]
    Edit* capacitance_ = nullptr;  // C [µF]
    Edit* frequency_ = nullptr;    // f [Hz]
    Edit* duty_ = nullptr;         // d [%]
    timer555::PeriodDisplay period_;
    Label* marker_ = nullptr;
    ParameterSelector* selector_ = nullptr;
};

}  // namespace vt
