// The escapes of the session's INI text, so that any text (line breaks,
// backslashes, "=", ";", leading blanks, NUL, UTF-8 or broken UTF-8) stands
// on one line and reads back byte for byte.
//
//   \\  \n  \r  \t  \=  \;  \#  \[   the character itself
//   \xHH                             any byte (two hex digits)
//
// Control bytes, blanks at either end, and every byte of a text that is not
// valid UTF-8 are written as \xHH; valid UTF-8 stays readable as it is.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vt::workbench {

std::string escapeIni(std::string_view text);
// Nothing when TEXT holds an escape this format does not know.
std::optional<std::string> unescapeIni(std::string_view text);

}  // namespace vt::workbench
