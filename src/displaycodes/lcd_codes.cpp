#include "displaycodes/lcd_codes.h"

#include <stdexcept>

namespace vt::lcd {

namespace {

constexpr int kBlankRowCode = 32;

// Rows 0 to 7 of each character, "#" a set pixel.
constexpr const char* kReadyMadeRows[kReadyMade][kRows] = {
    {".....", ".....", ".####", "#..#.", "#..#.", "#..#.", ".##..", "....."},  // σ
    {"..#..", "..#..", "#####", "..#..", "..#..", ".....", "#####", "....."},  // ±
    {".###.", "#...#", "#...#", "#...#", "#...#", ".#.#.", "##.##", "....."},  // Ω
    {".....", "#..#.", "#..#.", "#..#.", "#..#.", "#####", "#....", "....."},  // μ
    {".....", "#####", ".#..#", ".#..#", ".#..#", ".#..#", "##..#", "....."},  // π
    {"..#..", ".###.", "#.#.#", "#.#.#", "#.#.#", ".###.", "..#..", "....."},  // Φ
    {"..#..", ".#.#.", "..#..", ".....", ".....", ".....", ".....", "....."},  // °
    {".##..", "...#.", "..#..", ".#...", ".###.", ".....", ".....", "....."},  // ²
    {".##..", "...#.", ".##..", "...#.", ".##..", ".....", ".....", "....."},  // ³
    {"#...#", "#..#.", "#.#..", ".#.#.", "#...#", "...#.", "..###", "....."},  // ½
};

}  // namespace

int rowCode(const std::array<bool, kCols>& row) {
    int code = 0;
    for (int col = 0; col < kCols; ++col)
        if (row[static_cast<size_t>(col)]) code |= 1 << (kCols - 1 - col);
    return code == 0 ? kBlankRowCode : code;
}

std::string codeText(int code, bool hex) {
    if (!hex) return std::to_string(code);
    constexpr const char* kDigits16 = "0123456789ABCDEF";
    return std::string("0x") + kDigits16[(code >> 4) & 15] + kDigits16[code & 15];
}

std::string codeLine(const Glyph& glyph, bool hex) {
    std::string line;
    for (int row = 0; row < kRows; ++row) {
        if (row > 0) line += ", ";
        line += codeText(rowCode(glyph[static_cast<size_t>(row)]), hex);
    }
    return line;
}

Glyph readyMade(int position) {
    if (position < 0 || position >= kReadyMade)
        throw std::out_of_range("no such ready-made character");
    Glyph glyph{};
    for (int row = 0; row < kRows; ++row)
        for (int col = 0; col < kCols; ++col)
            glyph[static_cast<size_t>(row)][static_cast<size_t>(col)] =
                kReadyMadeRows[position][row][col] == '#';
    return glyph;
}

}  // namespace vt::lcd
