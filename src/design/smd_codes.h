// Resistance codes printed on SMD resistors, both ways: the three- and
// four-digit codes ("472" is 47 · 10², "4701" is 470 · 10¹), the same with R
// in place of the decimal point for small values ("4R7", "R47", "0R22",
// "47R0"), and EIA-96 (a two-digit index into the E96 decade and a
// multiplier letter: "01C" is 100 · 100).
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace vt {

struct SmdCode {
    std::string code;       // empty when the value has none (see problem)
    double shownValue = 0;  // the value the code stands for
    bool rounded = false;   // the value needed more digits than the code holds
    std::string problem;    // why there is no code, else empty
};

// The three- or four-character code (`characters` 3 or 4) of `ohms` (>= 0),
// rounded to the figures it holds: 2 (3) significant digits and a multiplier
// digit 0 to 9, or with R for the decimal point down to 0,01 (0,001) Ω.
// Zero is the jumper "000" ("0000").
SmdCode digitCode(double ohms, int characters);

// The EIA-96 code of an E96 value between 0,1 Ω and 97,6 MΩ; for any other
// value a problem ("nie ma w E96").
SmdCode eia96Code(double ohms);

// The E96 decade as EIA-96 numbers them: index 1 → 100 … index 96 → 976.
const std::vector<int>& eia96Values();

struct ReadCode {
    double ohms;
    std::string kind;  // "kod trzycyfrowy", "EIA-96: 01 = 100, C = ×100", …
};

// Reads a code as printed (spaces around it ignored, letters in either
// case); nothing for text that is no such code. Two digits and a letter is
// always EIA-96, so "47R" is 3,01 Ω; R as the decimal point has a digit after it.
std::optional<ReadCode> readSmdCode(const std::string& text);

}  // namespace vt
