// Small pieces shared by the readers and writers of printed codes: band and
// SMD codes, capacitor markings, values with a multiplier letter.
#pragma once

#include <string>
#include <string_view>

namespace vt {

// The text without the spaces before and after it.
std::string withoutSpacesAround(const std::string& text);

// Whether the text is one or more of the digits 0–9 and nothing else.
bool allDigits(std::string_view text);

// value · 10^exponent, dividing for a negative exponent, so that 47 · 10⁻¹ is
// 4,7 exactly where multiplying by 0,1 would not be.
double timesPowerOfTen(double value, int exponent);

// A positive value rounded to `figures` significant figures, as a whole
// number of units of 10^place: 4699 to two figures is 47 at place 2.
// Rounding 999,6 up to 1000 moves the place one up. The place is never below
// `lowestPlace`, so a code with a fixed finest step rounds smaller values
// to fewer figures (down to 0 for a value below half a step).
struct RoundedFigures {
    double whole;
    int place;
};
RoundedFigures roundedToFigures(double value, int figures, int lowestPlace);

}  // namespace vt
