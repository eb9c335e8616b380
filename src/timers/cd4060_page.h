// The "CD4060" page (TabSheet4): the period and frequency of a CD4060's RC
// oscillator and the period (or frequency) at each of its counter outputs,
// rounded to the number of decimals the precision arrows set.
#pragma once

#include "app/page.h"

namespace vt {

class Cd4060Page : public Page {
public:
    Cd4060Page(Form& window, Control& sheet);

    // R2 and C in, the oscillator's period and frequency labels out, rounded
    // to the decimals the precision arrows set when the page is described.
    std::optional<PageCalculation> describe() const override;

    // Start-up: the output names and their dividers into the two fixed
    // columns of the table, then the first calculation.
    void fillTable();
    // The calculation, run by both fields, the check box and the hidden button.
    void But_4060_Click();

private:
    // A precision arrow that moved the precision; it only recalculates.
    void UpDown1Click();

    Edit* r2_ = nullptr;               // Edit43, R2 [Ω]
    Edit* capacitance_ = nullptr;      // Edit44, C [µF]
    UpDown* precision_ = nullptr;      // UpDown1, decimals of every result
    CheckBox* frequencies_ = nullptr;  // CheckBox1, the table in Hz instead of s
    Label* period_ = nullptr;          // Label313, the oscillator period
    Label* frequency_ = nullptr;       // Label314, the oscillator frequency
    StringGrid* outputs_ = nullptr;    // sg4060, output, divider, period or frequency
    Label* marker_ = nullptr;          // Label312
};

}  // namespace vt
