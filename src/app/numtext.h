// Number text: how the program reads and writes numbers in fields, labels and
// grid cells. One process-wide decimal separator (the comma by default) serves
// both directions.
#pragma once

#include <cstdint>
#include <string>

namespace vt {

char decimalSeparator();
void setDecimalSeparator(char separator);

// Parses number text; throws ConvertError
// "'<text>' is not a valid floating point value" on bad text or a value
// beyond the double range.
double StrToFloat(const std::string& text);

// General format, 15 significant digits: "0,085", "-2,5", "1E-5", "1,5E20",
// "NAN", "INF", "-INF".
std::string FloatToStr(double value);

// x rounded to n decimal places, halves away from zero, on the stored double;
// n may be negative, any int (beyond +-400 digits the power of ten is infinite
// anyway). Throws InvalidOp for NaN or an infinite scaled value.
double RoundDigits(int n, double x);

std::string IntToStr(std::int64_t value);

// Optional leading spaces, sign, decimal digits or hexadecimal digits after
// "$", "x", "X", "0x", "0X"; nothing may follow. Throws ConvertError
// "'<text>' is not a valid integer value".
std::int32_t StrToInt(const std::string& text);

// Upper-case hexadecimal, zero-padded to at least `digits` digits.
std::string IntToHex(std::int64_t value, int digits);

}  // namespace vt
