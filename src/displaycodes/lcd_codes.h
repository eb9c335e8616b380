// The codes of a user-defined character of a character LCD: 5 × 8 pixels,
// one byte per pixel row, and the ten ready-made characters of the "Znak LCD"
// page.
#pragma once

#include <array>
#include <string>

namespace vt::lcd {

constexpr int kCols = 5;
constexpr int kRows = 8;
constexpr int kReadyMade = 10;

// Pixels by [row][col], row 0 at the top, col 0 at the left.
using Glyph = std::array<std::array<bool, kCols>, kRows>;

// The code of one pixel row: the leftmost pixel weighs 16, the rightmost 1;
// a row with no pixel set gives 32, the code a blank row has on the page.
int rowCode(const std::array<bool, kCols>& row);

// A row code as text: decimal, or "0x" and at least two upper-case
// hexadecimal digits.
std::string codeText(int code, bool hex);

// The eight code texts joined by ", ".
std::string codeLine(const Glyph& glyph, bool hex);

// The ready-made character at slider position 0..9 (σ ± Ω μ π Φ ° ² ³ ½).
Glyph readyMade(int position);

}  // namespace vt::lcd
