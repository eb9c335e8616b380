#include "design/value_bands_texts.h"

#include <optional>
#include <utility>

#include "app/failures.h"
#include "design/value_text.h"

namespace vt {

double typedResistance(const std::string& typed) {
    const std::optional<double> ohms = parseValue(typed, Quantity::Resistance);
    if (!ohms) throw ConvertError("'" + typed + "' is not a valid resistance");
    return *ohms;
}

std::string valueReadText(double ohms) { return "= " + formatValue(ohms, Quantity::Resistance); }

std::string smdCodeText(const SmdCode& code) { return code.code.empty() ? "—" : code.code; }

ReadCode typedSmdCode(const std::string& typed) {
    std::optional<ReadCode> code = readSmdCode(typed);
    if (!code) throw ConvertError("'" + typed + "' is not a valid SMD code");
    return std::move(*code);
}

}  // namespace vt
