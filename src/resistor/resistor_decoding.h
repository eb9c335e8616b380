// Turning the six numbers a resistor's colour bands stand for into the texts of
// the "Oznaczenia R" page: the resistance, the same code read as an inductor,
// the tolerance, the temperature coefficient and the nearest value of an
// E-series. Pure functions; the page reads its bands and grids and writes the
// results.
#pragma once

#include <string>
#include <vector>

namespace vt {

// What each band stands for. Digits are whole numbers 0 to 9; the multiplier
// is a power of ten; tolerance in percent; coefficient in ppm/K.
struct BandValues {
    double digit1 = 2;
    double digit2 = 2;
    double digit3 = 2;
    double multiplier = 10000;
    double tolerance = 5;
    double coefficient = 100;
};

// The significant digits as text: two digits, three with five or six bands.
std::string digitText(const BandValues& bands, int bandCount);

// "220Ω", "1KΩ", "2,22MΩ", "99GΩ".
std::string resistanceText(double ohms);
// The code read in microhenries: "220nH", "1µH ", "220mH ", "99kH " (every
// unit but nH is followed by a blank).
std::string inductanceText(double ohms);
// "±5%".
std::string toleranceText(double percent);
// "±100ppm/K" with six bands, "-" otherwise.
std::string coefficientText(double ppmPerKelvin, int bandCount);
// The nearest series value with its prefix: "E24: 220KΩ". Kilo-ohms only from
// 10 000 Ω and mega-ohms from 10 MΩ, so "E24: 2200KΩ".
std::string seriesValueText(const std::string& prefix, double ohms);

// The value of a one-decade series table (increasing, in the three-digit form
// 100 … 988) nearest to a three-digit code. The first value of the next
// decade (ten times the first value) counts too. Distances are whole numbers
// (the difference truncated toward zero); of two equally near values the
// lower one wins.
double nearestSeriesValue(double code, const std::vector<double>& decade);

struct DecodedResistor {
    std::string resistance;
    bool inductorShown = false;  // only three- and four-band codes read as an inductor
    std::string inductance;      // empty when not shown
    std::string tolerance;
    std::string coefficient;
    std::string nearest;
};

// The whole decoding for a band count of 3 to 6 and one series table.
DecodedResistor decodeResistor(const BandValues& bands, int bandCount,
                               const std::string& seriesPrefix,
                               const std::vector<double>& seriesDecade);

}  // namespace vt
