// "dB" (TabSheet33): a ratio and its value in decibels, in two independent
// halves, power (k = 10·log10(P1/P2)) and amplitude (k = 20·log10(U1/U2)).
// In each half a check box picks the direction: decibels from the two values,
// or the first value from the decibels and the reference value. The page has
// no error marker: its failures reach the application's error box.
#pragma once

#include "app/page.h"
#include "app/real.h"

namespace vt {

class DecibelPage : public Page {
public:
    DecibelPage(Form& window, Control& sheet);

    // The units are those the unit lists show when described.
    std::optional<PageCalculation> describe() const override;

    // One half of the page: the decibels, the value, the reference value, each
    // with its unit list, and the direction.
    struct Half {
        Edit* decibels = nullptr;
        ComboBox* decibelUnit = nullptr;
        Edit* value = nullptr;
        ComboBox* valueUnit = nullptr;
        Edit* reference = nullptr;
        ComboBox* referenceUnit = nullptr;
        CheckBox* forward = nullptr;  // checked: the decibels are computed
        // The half's formulas (decibel_formulas.h): k from the value and the
        // reference in one unit, and the value from k and the reference.
        Real (*decibelsOf)(Real value, Real reference) = nullptr;
        Real (*valueOf)(Real decibels, Real reference) = nullptr;
    };
    // The names, texts and place of one half's controls.
    struct HalfForm;

private:
    void But_dB_PClick();
    void But_dB_UClick();
    void CheckBox3Click();
    void CheckBox4Click();

    Half buildHalf(const HalfForm& form);

    Half power_;
    Half amplitude_;
};

}  // namespace vt
