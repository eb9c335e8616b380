#include "app/page_fields.h"

#include <algorithm>
#include <stdexcept>

namespace vt {

namespace {

template <class Map>
const typename Map::mapped_type& entry(const Map& map, std::string_view control) {
    const auto found = map.find(control);
    if (found == map.end()) throw std::logic_error("no value for " + std::string(control));
    return found->second;
}

}  // namespace

double FieldValues::number(std::string_view control) const { return entry(numbers, control); }

const std::string& FieldValues::text(std::string_view control) const {
    return entry(texts, control);
}

const std::vector<double>& FieldValues::list(std::string_view control) const {
    return entry(lists, control);
}

const FieldDescription* PageCalculation::field(std::string_view control) const {
    const auto found = std::find_if(fields.begin(), fields.end(), [&](const FieldDescription& f) {
        return f.control == control;
    });
    return found == fields.end() ? nullptr : &*found;
}

bool PageCalculation::computes(std::size_t mode, std::string_view control) const {
    if (mode >= modes.size()) return false;
    const auto& results = modes[mode].results;
    return std::find(results.begin(), results.end(), control) != results.end();
}

}  // namespace vt
