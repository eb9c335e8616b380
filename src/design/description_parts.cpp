#include "design/description_parts.h"

#include <algorithm>
#include <utility>

namespace vt {

FieldDescription textField(std::string control, FieldRole role, std::string label) {
    return FieldDescription{std::move(control), role, Quantity::Text, "", 1, std::move(label)};
}

int itemIndexOf(const std::vector<std::string>& items, const std::string& text) {
    const auto found = std::find(items.begin(), items.end(), text);
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

}  // namespace vt
