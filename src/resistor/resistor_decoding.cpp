#include "resistor/resistor_decoding.h"

#include <cmath>

#include "app/numtext.h"

namespace vt {

std::string digitText(const BandValues& bands, int bandCount) {
    std::string digits = FloatToStr(bands.digit1) + FloatToStr(bands.digit2);
    if (bandCount > 4) digits += FloatToStr(bands.digit3);
    return digits;
}

std::string resistanceText(double ohms) {
    std::string text = FloatToStr(ohms) + "Ω";
    if (ohms >= 1000) text = FloatToStr(ohms * 0.001) + "KΩ";
    if (ohms >= 1e6) text = FloatToStr(ohms * 1e-6) + "MΩ";
    if (ohms >= 1e9) text = FloatToStr(ohms * 1e-9) + "GΩ";
    return text;
}

std::string inductanceText(double ohms) {
    const double nanohenries = ohms * 1000;
    std::string text = FloatToStr(nanohenries) + "nH";
    if (nanohenries >= 1000) text = FloatToStr(nanohenries * 0.001) + "µH ";
    if (nanohenries >= 1e6) text = FloatToStr(nanohenries * 1e-6) + "mH ";
    if (nanohenries >= 1e9) text = FloatToStr(nanohenries * 1e-9) + "H ";
    if (nanohenries >= 1e12) text = FloatToStr(nanohenries * 1e-12) + "kH ";
    return text;
}

std::string toleranceText(double percent) { return "±" + FloatToStr(percent) + "%"; }

std::string coefficientText(double ppmPerKelvin, int bandCount) {
    return bandCount == 6 ? "±" + FloatToStr(ppmPerKelvin) + "ppm/K" : "-";
}

std::string seriesValueText(const std::string& prefix, double ohms) {
    std::string text = prefix + FloatToStr(ohms) + "Ω";
    if (ohms >= 10000) text = prefix + FloatToStr(ohms * 0.001) + "KΩ";
    if (ohms >= 1e7) text = prefix + FloatToStr(ohms * 1e-6) + "MΩ";
    return text;
}

double nearestSeriesValue(double code, const std::vector<double>& decade) {
    if (decade.empty()) return code;
    const auto distance = [code](double value) { return std::fabs(std::trunc(code - value)); };
    double best = decade.front();
    double bestDistance = distance(best);
    for (size_t i = 1; i < decade.size(); ++i) {
        const double d = distance(decade[i]);
        if (d < bestDistance) {
            best = decade[i];
            bestDistance = d;
        }
    }
    // A code above the last value can be nearer the next decade's first (999 → 1000 in E24).
    const double nextDecade = decade.front() * 10;
    if (distance(nextDecade) < bestDistance) best = nextDecade;
    return best;
}

DecodedResistor decodeResistor(const BandValues& bands, int bandCount,
                               const std::string& seriesPrefix,
                               const std::vector<double>& seriesDecade) {
    const bool twoDigits = bandCount < 5;
    const double significant = StrToFloat(digitText(bands, bandCount));
    const double ohms = significant * bands.multiplier;

    DecodedResistor result;
    result.resistance = resistanceText(ohms);
    result.inductorShown = twoDigits;
    if (result.inductorShown) result.inductance = inductanceText(ohms);
    result.tolerance = toleranceText(bands.tolerance);
    result.coefficient = coefficientText(bands.coefficient, bandCount);

    // The series tables hold three-digit values: 22 is compared as 220.
    const double code = twoDigits ? significant * 10 : significant;
    double nearest = nearestSeriesValue(code, seriesDecade);
    if (twoDigits) nearest *= 0.1;
    result.nearest = seriesValueText(seriesPrefix, nearest * bands.multiplier);
    return result;
}

}  // namespace vt
