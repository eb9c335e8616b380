// The design pages' readers of typed and catalogue text, on any bytes:
//   - an accepted component value is finite and not negative, and, from 1 mΩ
//     to 1000 GΩ or 1 fF to 1000 F, its code (formatValueCode) reads back to
//     it within four significant digits;
//   - an accepted SMD code or capacitor marking stands for a finite value
//     that gets a code again;
//   - a catalogue cell reads as a finite value or nothing, both range ends
//     alike, and the lower end never above the upper.
#include <cmath>
#include <cstdint>
#include <string>

#include "design/capacitor_marking.h"
#include "design/catalogue_units.h"
#include "design/series_values.h"
#include "design/smd_codes.h"
#include "design/value_text.h"
#include "require.h"

using vt::fuzz::require;

namespace {

bool near(double a, double b, double relative) {
    return std::fabs(a - b) <= relative * std::max(std::fabs(a), std::fabs(b));
}

void componentValue(const std::string& text, vt::Quantity quantity) {
    const auto value = vt::parseValue(text, quantity);
    if (!value) return;
    require(std::isfinite(*value) && *value >= 0, "a value is finite and not negative", text);
    // The codes are written for 1 mΩ to 1000 GΩ and 1 fF to 1000 F.
    const bool resistance = quantity == vt::Quantity::Resistance;
    if (*value < (resistance ? 1e-3 : 1e-15) || *value > (resistance ? 1e12 : 1e3)) return;
    const std::string code = vt::formatValueCode(*value, quantity);
    const auto back = vt::parseValue(code, quantity);
    require(back.has_value(), "the value's code reads back", text + " -> " + code);
    require(near(*back, *value, 1e-3), "the value's code keeps four digits", text + " -> " + code);
    if (resistance) {
        const double nearest = vt::nearestSeriesValue(96, *value);
        require(near(nearest, *value, 0.015), "the nearest E96 value is within half a step", text);
    }
}

void smdCode(const std::string& text) {
    const auto read = vt::readSmdCode(text);
    if (!read) return;
    require(std::isfinite(read->ohms) && read->ohms >= 0, "a code stands for a finite value", text);
    const vt::SmdCode again = vt::digitCode(read->ohms, 4);
    require(!again.code.empty() || !again.problem.empty(), "a code's value is coded or refused",
            text);
}

void capacitorMarking(const std::string& text) {
    if (const auto marking = vt::capmark::readMarking(text)) {
        require(std::isfinite(marking->picofarads) && marking->picofarads > 0,
                "a marking stands for a positive finite value", text);
        const auto code = vt::capmark::codeFor(marking->picofarads);
        require(code.range != vt::capmark::CodeRange::Inside || code.digits.size() == 3,
                "a marking's value gets three digits", text);
    }
    if (const auto picofarads = vt::capmark::readPicofarads(text))
        require(std::isfinite(*picofarads) && *picofarads > 0, "a typed value is positive", text);
}

void catalogueCell(const std::string& text) {
    for (vt::Unit unit :
         {vt::Unit::Volt, vt::Unit::Ampere, vt::Unit::Watt, vt::Unit::Ohm, vt::Unit::Hertz}) {
        const auto lower = vt::readCatalogueValue(text, unit, vt::RangeEnd::Lower);
        const auto upper = vt::readCatalogueValue(text, unit, vt::RangeEnd::Upper);
        require(lower.has_value() == upper.has_value(), "both range ends read alike", text);
        if (!lower) continue;
        require(std::isfinite(*lower) && std::isfinite(*upper), "a cell reads finite", text);
        require(*lower <= *upper, "the lower end is not above the upper", text);
        require(!vt::isNoValue(text), "a cell without a value reads nothing", text);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    componentValue(text, vt::Quantity::Resistance);
    componentValue(text, vt::Quantity::Capacitance);
    smdCode(text);
    capacitorMarking(text);
    catalogueCell(text);
    return 0;
}
