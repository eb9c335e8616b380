// The "Obrotomierz" page's fields and its calculation as one call: the same
// formulas the page's But_obrClick runs, in the same order, without the
// texts, colours and the picture.
#include <cstdint>
#include <string>
#include <vector>

#include "app/libmath.h"
#include "mechanics/tachometer_formulas.h"
#include "mechanics/tachometer_page.h"

namespace vt {

namespace {
// Fields hold SI values: dividing by kMilli turns metres back into the millimetres the formulas
// take, and multiplying by it turns a result back, so 0.012 m becomes 12 mm.
constexpr double kMilli = 1e-3;             // the sizes are in mm
// The ω field's factor: its value arrives in rad/s, so dividing by 2π gives revolutions per
// second, and 150.8 rad/s becomes 24 obr/s.
constexpr double kRevolution = 2 * Pi;      // ω is in obr/s
// Index of the mode that computes z from ω, the first entry of modes below; mode 1 computes ω from
// z.
constexpr std::size_t kTeethFromSpeed = 0;  // CheckBox6 checked
}  // namespace

// The page's own run also reads the field it is about to write (z, or ω);
// this call needs only the inputs of its mode.
std::optional<PageCalculation> TachometerPage::describe() const {
    using F = FieldRole;
    using Q = Quantity;
    PageCalculation calculation;
    calculation.fields = {
        {"Edit66", F::Input, Q::Length, "mm", kMilli, "d - średnica czujnika, [mm]"},
        {"Edit67", F::Input, Q::Length, "mm", kMilli, "D - średnica tarczy, [mm]"},
        {"Edit68", F::Input, Q::Frequency, "Hz", 1, "f - max. częstotliwość pracy czujnika, [Hz]"},
        {"Edit69", F::Switchable, Q::AngularSpeed, "obr/s", kRevolution,
         "ω - max. prędkość obrotowa tarczy, [obr/s]"},
        {"Edit72", F::Switchable, Q::Count, "szt.", 1, "z - ilość zębów, [szt.]"},
        {"Edit70", F::Input, Q::Length, "mm", kMilli, "Sn - zakres działania czujnika, [mm]"},
        {"Edit71", F::Input, Q::Dimensionless, "", 1, "k - wsp."},
        {"Label448", F::Result, Q::Length, "mm", kMilli, "a: szerokość wypustki, [mm]"},
        {"Label450", F::Result, Q::Length, "mm", kMilli, "b: szerokość przerwy, [mm]"},
        {"Label452", F::Result, Q::Length, "mm", kMilli, "c: grubość tarczy, [mm]"},
        {"Label454", F::Result, Q::Length, "mm", kMilli, "h: wysokość zęba, [mm]"},
        {"Label456", F::Result, Q::Length, "mm", kMilli, "e: odl. czujnika od zęba, [mm]"},
        {"Label462", F::Result, Q::Ratio, "%", 0.01, "% - zapas"},
        {"Label477", F::Result, Q::Count, "", 1, "Stała układu (ilość impulsów na 1 obrót)"},
    };
    // The seven sizes are results in both modes. Each mode then adds the one field it writes, so z
    // is a result only in mode 0 and ω only in mode 1.
    const std::vector<std::string> sizes = {"Label448", "Label450", "Label452", "Label454",
                                            "Label456", "Label462", "Label477"};
    calculation.modes = {{"z z d, D, f, ω", sizes}, {"ω z z, d, D, f", sizes}};
    calculation.modes[0].results.push_back("Edit72");
    calculation.modes[1].results.push_back("Edit69");

    // With d 12, D 200, f 800 and ω 24 obr/s in mode 0, P ≈ 628.32 mm, z = 11, a ≈ 19.04 mm, the
    // margin ≈ 1.01 % and there are 11 pulses.
    calculation.evaluate = [](const FieldValues& in, std::size_t mode) {
        const Real d = in.number("Edit66") / kMilli;
        const Real D = in.number("Edit67") / kMilli;
        const Real f = in.number("Edit68");
        const Real sn = in.number("Edit70") / kMilli;
        const Real k = in.number("Edit71");
        const Real perimeter = tachometer::circumference(D);

        FieldValues out;
        std::int64_t n = 0;
        Real a;
        Real margin;
        if (mode == kTeethFromSpeed) {
            const Real omega = in.number("Edit69") / kRevolution;
            const tachometer::ToothCount count = tachometer::teethForSpeed(perimeter, d, f, omega);
            n = count.teeth;
            a = count.tooth;
            // n is −1 when the sensor cannot follow the disc, and that −1 is written both as z and
            // as the pulses.
            out.numbers["Edit72"] = static_cast<double>(n);
            // Here a·f/(P·ω) reduces to f/(3·n·ω), so the defaults give 800/792 − 1 ≈ 1.01 %.
            margin = tachometer::frequencyMargin(a, f, perimeter, omega);
        } else {
            // ω uses z as typed and a uses it truncated: z = 11.7 gives ω = f/11.7 but a = P/33.
            // The margin is reported as 0.
            const Real z = in.number("Edit72");
            n = Trunc(z);
            margin = 0;
            const Real omega = tachometer::speedForTeeth(f, z);
            a = tachometer::toothForTeeth(perimeter, n);
            out.numbers["Edit69"] = (omega * kRevolution).value();
        }
        out.numbers["Label448"] = (a * kMilli).value();
        out.numbers["Label450"] = (tachometer::gapWidth(a) * kMilli).value();
        // This value is copied straight through in its field's SI unit, so it needs no scaling.
        out.numbers["Label452"] = in.number("Edit66");  // c = d
        out.numbers["Label454"] = (tachometer::toothHeight(sn) * kMilli).value();
        out.numbers["Label456"] = (tachometer::sensorDistance(sn, k) * kMilli).value();
        // The margin is in per cent, and the field's factor of 0.01 makes it a fraction: 1.01 %
        // becomes 0.0101.
        out.numbers["Label462"] = (margin * 0.01).value();
        out.numbers["Label477"] = static_cast<double>(n);
        return out;
    };
    return calculation;
}

}  // namespace vt
