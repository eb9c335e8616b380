// What the design pages' descriptions share: their many text fields (typed
// values with multiplier letters, codes, list choices), and a list choice
// given by its text found again among the list's items.
#pragma once

#include <string>
#include <vector>

#include "app/page_fields.h"

namespace vt {

// A field holding text, not a number: no unit, scale 1.
FieldDescription textField(std::string control, FieldRole role, std::string label);

// The index of the item with this text; -1 for none, as a list with no
// choice reports it.
int itemIndexOf(const std::vector<std::string>& items, const std::string& text);

}  // namespace vt
