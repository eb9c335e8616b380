/*
 * Lays out the 24 Greek letters, each as a capital, a small letter and its name, in columns of
 * kRowsPerColumn rows.
 */
#include "reference/greek_page.h"

namespace vt {

namespace {

struct Letter {
    const char* capital;
    const char* small;
    const char* name;
};

constexpr Letter kAlphabet[] = {
    {"Α", "α", "alfa"},    {"Β", "β", "beta"},  {"Γ", "γ", "gamma"},   {"Δ", "δ", "delta"},
    {"Ε", "ε", "epsilon"}, {"Ζ", "ζ", "dzeta"}, {"Η", "η", "eta"},     {"Θ", "θ", "teta"},
    {"Ι", "ι", "jota"},    {"Κ", "κ", "kappa"}, {"Λ", "λ", "lambda"},  {"Μ", "μ", "mi"},
    {"Ν", "ν", "ni"},      {"Ξ", "ξ", "ksi"},   {"Ο", "ο", "omikron"}, {"Π", "π", "pi"},
    {"Ρ", "ρ", "ro"},      {"Σ", "σ", "sigma"}, {"Τ", "τ", "tau"},     {"Υ", "υ", "ypsilon"},
    {"Φ", "φ", "fi"},      {"Χ", "χ", "chi"},   {"Ψ", "ψ", "psi"},     {"Ω", "ω", "omega"},
};

constexpr int kRowsPerColumn = 12;
constexpr int kRowHeight = 19;
constexpr int kColumnWidth = 150;

}  // namespace

GreekPage::GreekPage(Form& window, Control& sheet) : Page(window, sheet) {
    heading(8, 6, "Alfabet grecki");
    const FontChange letterFont = FontChange().size(10);
    int index = 0;
    for (const Letter& letter : kAlphabet) {
        // Indices 0 to 11 fill the first column and 12 to 23 the second; for example, index 13
        // (ksi) lands at x 16+150 = 166 and y 28+19 = 47.
        const int x = 16 + (index / kRowsPerColumn) * kColumnWidth;
        const int y = 28 + (index % kRowsPerColumn) * kRowHeight;
        // The capital and the small letter share the 10-point font; the name beside them keeps the
        // page's default font.
        restyle(label({}, x, y, letter.capital), letterFont);
        restyle(label({}, x + 20, y, letter.small), letterFont);
        label({}, x + 44, y + 2, letter.name);
        ++index;
    }
}

}  // namespace vt
