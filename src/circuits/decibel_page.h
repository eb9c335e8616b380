// "dB" (TabSheet33): a ratio and its value in decibels, in two independent
// halves, power (k = 10·log10(P1/P2)) and amplitude (k = 20·log10(U1/U2)).
// In each half a check box picks the direction: decibels from the two values,
// or the first value from the decibels and the reference value. The page has
// no error marker: its failures reach the application's error box.
#pragma once

#include "app/page.h"

namespace vt {

class DecibelPage : public Page {
public:
    DecibelPage(Form& window, Control& sheet);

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
        double decibelsPerDecade = 10;   // 10 for powers, 20 for amplitudes
        double exponentPerDecibel = 0.1;  // the reverse direction's k × 0.1 (0.05)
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
