// What the "Wartość → paski" page reads from its two fields and shows for
// them, shared by its handlers and its description so both say the same.
#pragma once

#include <string>

#include "design/smd_codes.h"

namespace vt {

// The typed resistance [Ω]; ConvertError for text that is none.
double typedResistance(const std::string& typed);
// The value as read, beside the field: "= 4,7kΩ".
std::string valueReadText(double ohms);
// A code as its box shows it: "—" for a value that has none.
std::string smdCodeText(const SmdCode& code);
// The typed SMD code read; ConvertError for text that is no code.
ReadCode typedSmdCode(const std::string& typed);

}  // namespace vt
