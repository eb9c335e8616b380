/*
 * Builds each filter tab from one FilterSheet: the shared FilterPage constructor places the
 * schematic, the Γ fraction, the load formula and the units, and each subclass only supplies its
 * tab's strings.
 */
#include "reference/filter_pages.h"

namespace vt {

namespace {

// The extra note for the two filters that have two capacitors.
constexpr const char* kTwoCapacitorNote = "np. C1=C2=sqrt(C1xC2)";

}  // namespace

// The fraction: the numerator's blank padding makes its underline as long as
// the denominator below it, both starting at the same left edge.
FilterPage::FilterPage(Form& window, Control& sheet, const FilterSheet& filter)
    : Page(window, sheet) {
    heading(4, 0, "Współczynnik tętnień ");
    picture({}, {4, 14, 162, 62}, filter.picture);
    label({}, 148, 28, "U ");  // the output voltage, beside the picture's arrow

    label({}, 170, 28, "Γ=");
    // The underlined numerator at y 20 and the denominator at y 36 share x 186, so the underline
    // serves as the fraction bar.
    restyle(label({}, 186, 20, filter.numerator), FontChange().underline());
    label({}, 186, 36, filter.denominator);

    label({}, 4, 78, "Robc. = Uwy/Iwy  ");
    label({}, 4, 91, filter.units);
    // An empty note adds no label; the pointer itself is read, so it must not be null.
    if (*filter.note) label({}, 150, 78, filter.note);
}

CFilterPage::CFilterPage(Form& window, Control& sheet)
    : FilterPage(
          window, sheet,
          {"filter_c.svg", "         1         ", "346 Robc C", "Jednostki: [F], [Ω] ", ""}) {}

LFilterPage::LFilterPage(Form& window, Control& sheet)
    : FilterPage(window, sheet,
                 {"filter_l.svg", "  Robc  ", "2666 L", "Jednostki: [Ω], [H] ", ""}) {}

LcFilterPage::LcFilterPage(Form& window, Control& sheet)
    : FilterPage(window, sheet,
                 {"filter_lc.svg", "1,196E-6", "   L C", "Jednostki: [F], [H] ", ""}) {}

ClcFilterPage::ClcFilterPage(Form& window, Control& sheet)
    : FilterPage(window, sheet,
                 {"filter_clc.svg", "     3,45E-9     ", "C1 C2 L Robc.",
                  "Jednostki: [F], [Ω], [H]", kTwoCapacitorNote}) {}

CrcFilterPage::CrcFilterPage(Form& window, Control& sheet)
    : FilterPage(window, sheet,
                 {"filter_crc.svg", "       3,6E-6       ", "C1 C2 R Robc.", "Jednostki: [F], [Ω] ",
                  kTwoCapacitorNote}) {}

}  // namespace vt
