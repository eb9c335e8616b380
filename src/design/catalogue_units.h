// The values of the transistor catalogues as numbers. A catalogue cell holds a
// rating as text with its unit and often a letter glued on: "50V", "12.5A",
// "800mWP", "250M", "0.22", or a range "0.6/14mA", or "-" where the catalogue
// has no value. The transistor search reads every cell it compares, and every
// limit the user types, through readCatalogueValue, so both speak one notation.
#pragma once

#include <optional>
#include <string_view>

namespace vt {

// The base unit a cell or a limit is read in; its symbol may be written after
// the number or left out ("250M" is a frequency in Hz, "0.22" a resistance).
enum class Unit { Volt, Ampere, Watt, Ohm, Hertz };

// Which end of a range "a/b" a reading takes. A test "at least X" takes the
// lower end and a test "at most X" the upper one, so that a part matches only
// when its whole range passes.
enum class RangeEnd { Lower, Upper };

// The value in base units, or nothing when the text is no such value.
//
// Read: blanks around the text; a number with "." or "," as its decimal
// point; optionally "/" and a second number, both sharing what follows; then
// optionally blanks, a multiplier letter (p n u µ m k K M G; m is milli, M
// mega) and the unit's symbol (V, A, W, Ω, Hz). A power may carry one more
// letter after its W: O for a rating at a case temperature of 25 °C (power
// devices on a heat sink, "115WO") or P for a rating in free air (small
// packages, "800mWP"); the letter qualifies the rating and leaves the number
// as it is. "min", "max" or "typ" may follow any unit ("1.5Vmax").
//
// Refused: "-" and an empty text (no value, see isNoValue), a sign, an
// exponent, another unit or letter, a multiplier on the first number of a
// range only ("5m/2A"), a number or either end of a range that is not finite
// once multiplied.
std::optional<double> readCatalogueValue(std::string_view text, Unit unit,
                                         RangeEnd end = RangeEnd::Lower);

// A cell where the catalogue has no value: empty, blanks only, or "-".
bool isNoValue(std::string_view text);

}  // namespace vt
