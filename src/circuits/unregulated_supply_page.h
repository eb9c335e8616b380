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
    UnregulatedSupplyPage(Form1& window, Control& sheet);

    // Forward: the output voltage from the secondary voltage (CheckBox5 checked).
    void Edit22Change();
    // Reverse: the secondary voltage from the output voltage (CheckBox5 unchecked).
    void Edit25Change();
    // The output current changed: power, capacitor and LED resistor again.
    void Edit26Change();
    void CheckBox5Click();

private:
    void showCapacitor(Real iwy, Real utpp);
    void showPower(Real u2, Real iwy);
    void showLedResistor(Real uwy);
    // Small print for the page's notes.
    Label& note(int x, int y, const std::string& text);

    Image& schematic_;  // created first so that the fields lie on top of it
    Edit& Edit22;       // U2, transformer secondary voltage (RMS) [V]
    Edit& Edit58;       // UD, voltage drop of the bridge [V]
    Edit& Edit59;       // Utpp, peak-to-peak ripple [V]
    Edit& Edit25;       // Uwy, output voltage [V]
    Edit& Edit26;       // Iwy, output current [A]
    CheckBox& CheckBox5;
    Label& Label287;    // transformer power
    Label& Label285;    // reservoir capacitor
    Label& Label291;    // LED resistor and its power
    Label& Label86;
};

}  // namespace vt
