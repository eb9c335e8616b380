// "niestabilizowany": a mains transformer, bridge rectifier and reservoir
// capacitor supply. Relates the secondary and output voltages (the direction
// chosen with CheckBox5) and sizes the transformer's power, the capacitor for
// a given ripple and the resistor of the LED that discharges the capacitor.
#pragma once

#include "app/page.h"
#include "app/real.h"

namespace vt {

class UnregulatedSupplyPage : public Page {
public:
    UnregulatedSupplyPage(Form& window, Control& sheet);

    std::optional<PageCalculation> describe() const override;

private:
    // Forward: the output voltage from the secondary voltage (CheckBox5 checked).
    void Edit22Change();
    // Reverse: the secondary voltage from the output voltage (CheckBox5 unchecked).
    void Edit25Change();
    // The output current changed: power, capacitor and LED resistor again.
    void Edit26Change();
    void CheckBox5Click();

    void showCapacitor(Real iwy, Real utpp);
    void showPower(Real u2, Real iwy);
    void showLedResistor(Real uwy);
    // Small print for the page's notes.
    Label& note(int x, int y, const std::string& text);

    Edit* secondary_ = nullptr;     // Edit22, U2, transformer secondary voltage (RMS) [V]
    Edit* bridgeDrop_ = nullptr;    // Edit58, UD, voltage drop of the bridge [V]
    Edit* ripple_ = nullptr;        // Edit59, Utpp, peak-to-peak ripple [V]
    Edit* output_ = nullptr;        // Edit25, Uwy, output voltage [V]
    Edit* current_ = nullptr;       // Edit26, Iwy, output current [A]
    CheckBox* forward_ = nullptr;   // CheckBox5, checked: Uwy from U2
    Label* power_ = nullptr;        // Label287, transformer power [W]
    Label* capacitor_ = nullptr;    // Label285, reservoir capacitor C2 [µF, mF or F]
    Label* ledResistor_ = nullptr;  // Label291, LED resistor R2 [Ω] and its power [W]
    Label* marker_ = nullptr;       // Label86
};

}  // namespace vt
