// The program's own name: the window's title and the title of its error box.
#pragma once

namespace vt {

inline constexpr const char* kProgramName = "Voltana";

}  // namespace vt
