// The "Kod kondensatora" page (TabSheet64): a capacitor's printed marking read
// as its capacitance, tolerance and rated voltage, and a capacitance turned into its
// three-digit code, its letter notation and the code with a tolerance letter.
// Both directions recalculate on every keystroke. Text the page cannot read
// shows the marker and empties that direction's results, so no old value is
// taken for the new text; the other direction keeps showing its own.
#pragma once

#include "app/page.h"

namespace vt {

class CapacitorMarkingPage : public Page {
public:
    CapacitorMarkingPage(Form& window, Control& sheet);

    // Start-up: the first calculation, so the form's examples show results.
    void start();

    std::optional<PageCalculation> describe() const override;

private:
    void buildMarkingToCapacitance();
    void buildCapacitanceToCode();

    // The calculation, run by both input fields, the tolerance choice and the
    // hidden button.
    void ccCalculateClick();
    // Each direction: whether its input could be read.
    bool showMarkingValue();
    bool showValueCode();

    Edit* marking_ = nullptr;         // ccMarking, the printed marking
    Edit* picofarads_ = nullptr;      // ccPicofarads [pF]
    Edit* nanofarads_ = nullptr;      // ccNanofarads [nF]
    Edit* microfarads_ = nullptr;     // ccMicrofarads [µF]
    Edit* tolerance_ = nullptr;       // ccTolerance, the marking's letter in words
    Edit* voltage_ = nullptr;         // ccVoltage [V], from the voltage code
    Edit* value_ = nullptr;           // ccValue, a capacitance to mark
    ComboBox* letter_ = nullptr;      // ccToleranceLetter
    Edit* code_ = nullptr;            // ccCode, three digits
    Edit* notation_ = nullptr;        // ccNotation, "4n7"
    Edit* codeWithLetter_ = nullptr;  // ccCodeWithLetter, "472J"
    Label* codeNote_ = nullptr;       // ccCodeNote, rounding or range
    Label* marker_ = nullptr;         // ccMarker
};

}  // namespace vt
