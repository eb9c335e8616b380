// The codes of a seven-segment display with decimal point driven from an
// 8-bit port: which segments each digit lights, the port byte of a segment
// pattern under a bit-to-segment map, and the byte's text in the three number
// forms the "7-seg" page offers.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace vt::seg7 {

// Segments by index: 0..6 = a..g, 7 = the decimal point.
constexpr int kSegments = 8;
constexpr int kPoint = 7;

// A segment pattern: bit s set when segment s is lit.
using Pattern = std::uint8_t;

// The port bit b drives segment map[b].
using BitMap = std::array<int, kSegments>;

// Bit b drives segment b: a on bit 0, …, the point on bit 7.
BitMap identityMap();

// The lit segments of the digit 0..9, with or without the point.
Pattern digitPattern(int digit, bool withPoint);

// The port byte that lights `pattern` when a 1 bit lights its segment
// (common cathode); the low-level code is 255 minus it.
int highLevelCode(Pattern pattern, const BitMap& map);
int lowLevelCode(Pattern pattern, const BitMap& map);

enum class Format { Bin, Dec, Hex };

// "0b" and eight binary digits (bit 7 first), the decimal digits, or "0x"
// and at least two upper-case hexadecimal digits. The binary form carries
// "0b" so that the text pasted into a program reads as binary.
std::string codeText(int code, Format format);

// The segment letter ("ABCDEFG*", "*" the point) of each bit, bit 7 first.
std::string bitLetters(const BitMap& map);

// The name of a segment: "A" … "G", "D.P.".
const std::string& segmentName(int segment);
// The prompt that asks the user for the bit of a segment.
const std::string& segmentPrompt(int segment);

}  // namespace vt::seg7
