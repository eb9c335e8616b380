// The "Obrotomierz" page (TabSheet45): the toothed disc of a speed sensor.
// From the sensor and the disc it finds the number of teeth and their sizes,
// or, with the teeth typed, the highest speed the sensor can follow; it
// checks both design conditions and draws the unrolled rim.
#pragma once

#include <cstdint>

#include "app/page.h"

namespace vt {

class TachometerPage : public Page {
public:
    TachometerPage(Form& window, Control& sheet);

    // The teeth from the speed (CheckBox6 checked) or the speed from the
    // teeth, with the sizes, the margin and the pulses per revolution
    // (tachometer_description.cpp).
    std::optional<PageCalculation> describe() const override;

    // The calculation, run by every field's change and the hidden button;
    // the window's start-up runs it once.
    void But_obrClick();

private:
    void buildInputs();
    void buildFormulae();
    void buildSizes();
    void buildPulses();
    void buildChecks();

    // Who sets z: checked, the page computes the teeth from ω; unchecked,
    // the user types them and the page computes ω.
    void CheckBox6Click();

    // A run that failed: dashes for every size, no picture; the colours stay.
    void showFailure();
    // The nine results: yellow, or red when a design condition fails.
    void colourResults(TColor colour);
    // The unrolled rim with `teeth` teeth.
    void drawTeeth(std::int64_t teeth);

    Edit* sensor_ = nullptr;             // Edit66, d [mm]
    Edit* disc_ = nullptr;               // Edit67, D [mm]
    Edit* frequency_ = nullptr;          // Edit68, f [Hz]
    Edit* speed_ = nullptr;              // Edit69, ω [obr/s]
    Edit* teeth_ = nullptr;              // Edit72, z
    Edit* range_ = nullptr;              // Edit70, Sn [mm]
    Edit* material_ = nullptr;           // Edit71, k
    CheckBox* teethComputed_ = nullptr;  // CheckBox6

    Label* tooth_ = nullptr;           // Label448, a [mm]
    Label* gap_ = nullptr;             // Label450, b [mm]
    Label* thickness_ = nullptr;       // Label452, c [mm]
    Label* height_ = nullptr;          // Label454, h [mm]
    Label* distance_ = nullptr;        // Label456, e [mm]
    Label* margin_ = nullptr;          // Label462, frequency margin [%]
    Label* peripheral_ = nullptr;      // Label459, rim speed [m/s], [km/h]
    Label* pulses_ = nullptr;          // Label477, pulses per revolution
    Label* rpm_ = nullptr;             // Label476, ω [obr/min]
    Label* speedCheck_ = nullptr;      // Label478, f >= 3·ω in numbers
    Label* perimeterCheck_ = nullptr;  // Label480, π·D = (a+b)·z in numbers
    Label* marker_ = nullptr;          // Label458
    Image* pattern_ = nullptr;         // iobr, the unrolled rim, 417 × 24
};

}  // namespace vt
