// Capacitor markings both ways: what a printed code stands for, and which
// code a value gets. Values are in picofarads throughout.
//
// A marking is read as one of:
// - a three-digit code "473": two significant digits and a multiplier digit,
//   0–7 the number of zeros, 8 ×0,01 and 9 ×0,1 ("229" is 2,2 pF); a code
//   starting with 0 is refused, no part carries one;
// - one or two digits "47": picofarads, as small ceramic parts are printed;
// - a letter notation "4n7", "p47", "1u0", "2µ2", "100nF", read by parseValue;
//   it must hold a prefix letter (p, n, u, µ, m), so no bare farads.
// A tolerance letter may follow, in capitals as printed: "104K", "4n7J". After
// a letter notation "F" is the farad sign ("4n7F"); after digits it is the
// ±1 % letter ("104F"). Lower-case letters are prefixes, never tolerances.
// A voltage code may follow after a blank, "104K 2A": a digit 0–3, the power
// of ten, and a letter for the leading figures (A 1, Q 1,1, B 1,25, C 1,6,
// Z 1,8, D 2, P 2,2, E 2,5, F 3,15, V 3,5, G 4, W 4,5, H 5, J 6,3, K 8), so
// "1H" is 50 V and "0J" 6,3 V.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace vt::capmark {

struct ToleranceLetter {
    char letter;
    const char* meaning;  // "±10 %", "±0,25 pF"
};

// B, C, D (absolute, for parts under 10 pF), F, G, J, K, M, Z, in that order.
const std::vector<ToleranceLetter>& toleranceLetters();
// The meaning of a letter; nothing for a letter that is not in the table.
std::optional<std::string> toleranceMeaning(char letter);

struct Marking {
    double picofarads;
    std::optional<char> tolerance;
    std::optional<double> volts;
};

// The rated voltage of a voltage code ("2A" 100 V); nothing for another text.
std::optional<double> voltageCodeVolts(const std::string& code);

// Nothing for text that is no marking: empty, four digits, a letter that is
// neither a prefix nor a tolerance ("47A3"), two prefixes ("4n7n"), zero, an
// unknown voltage code or more than one after the marking.
std::optional<Marking> readMarking(const std::string& text);

// A typed value in picofarads: a letter notation ("4,7n", "100nF", "0,1u",
// "22p") or a number without a letter, taken as picofarads ("47", "2,2").
// Nothing for text parseValue refuses and for zero.
std::optional<double> readPicofarads(const std::string& text);

enum class CodeRange { Inside, TooSmall, TooLarge };

// The three-digit code of a value. The code holds two significant digits
// from 0,10 pF ("108") to 99·10^7 pF ("997"); a value with more digits gets
// the code of the value rounded to two (halves up), `rounded` says so.
struct ThreeDigitCode {
    CodeRange range = CodeRange::Inside;
    std::string digits;        // "472"; empty outside the range
    double codedPicofarads{};  // what the code stands for
    bool rounded = false;
};

ThreeDigitCode codeFor(double picofarads);

// The number as a plain decimal with the program's separator, no exponent,
// rounded to nine significant digits: 0,0047 and 47000, never 4,7E-3.
std::string plainNumber(double value);

}  // namespace vt::capmark
