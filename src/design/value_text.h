// Component values as they are written on schematics and parts lists: a number
// whose decimal point may be a multiplier letter ("4k7", "1M5", "0R22", "4n7"),
// or a number followed by one ("4,7k", "100n"), optionally followed by the unit
// ("4k7Ω", "100nF"). The design pages read every value field through here and
// show results through formatValue, so all of them speak the same notation.
#pragma once

#include <optional>
#include <string>

#include "app/page_fields.h"

namespace vt {

// Component values here are of Quantity::Resistance or Quantity::Capacitance.

// The value in ohms or farads; nothing for text that is not such a value
// (empty, two decimal points, a letter the quantity does not use, a negative
// or non-finite number). Spaces around the text are ignored. Letters:
// resistance R (x1), m, k or K, M, G; capacitance p, n, u or µ, m (milli), and
// a bare number counts as farads. The decimal point may be "," or ".".
std::optional<double> parseValue(const std::string& text, Quantity quantity);

// "4,7kΩ", "220Ω", "1,5MΩ", "0,22Ω", "4,7nF", "100µF": the value with the
// prefix that puts it between 1 and 1000, rounded to `digits` significant
// digits (so 4699.9999 reads "4,7k"), the process's decimal separator, the
// unit symbol appended.
std::string formatValue(double value, Quantity quantity, int digits = 4);

// The same with the prefix letter in place of the decimal point, as printed on
// parts and in parts lists: "4k7", "220R", "1M5", "0R22", "4n7", "100n". It
// reads back through parseValue for every value parts come in and far beyond
// (1 mΩ to 1000 GΩ, 1 fF to 1000 F); far outside, the number takes an
// exponent ("2,5E21F"), which a code has no way to write.
std::string formatValueCode(double value, Quantity quantity, int digits = 4);

}  // namespace vt
