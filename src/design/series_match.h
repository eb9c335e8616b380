// How far a value lies from each E-series: the nearest value of E6 … E192 and
// the error of taking it, as the design pages show them.
#pragma once

#include <string>
#include <vector>

namespace vt {

struct SeriesMatch {
    int valuesPerDecade;  // 6 … 192
    double value;         // the nearest series value
    double errorPercent;  // (value - target) / target · 100
};

// One match per series, E6 first; none for a target outside 1E-300 … 1E300,
// where the decades around it leave the range of doubles.
std::vector<SeriesMatch> nearestInEverySeries(double target);

// The error rounded to two decimals with its sign: "+1,06 %", "-2,13 %", "0 %".
std::string errorText(double percent);

// A number as FloatToStr writes it, with "+" before a positive one, as the
// design pages show errors: "+1,06", "-0,5", "0".
std::string signedText(double value);

}  // namespace vt
