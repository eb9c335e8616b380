// The words of a script line and the way values are printed back.
//
// A line is split at blanks (bytes 1 to 32). A token that starts with a
// double quote runs to the closing quote, may hold blanks, and reads the
// escapes \" \\ \n \r \t \b (Backspace, for `keys`) and \uXXXX (UTF-8; a
// surrogate pair gives one character). A token without quotes is taken as
// it stands, backslashes included.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vt::script {

// A fault in a script line; its message is what the report shows after
// "FILE:LINE: ".
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The tokens of one line, quotes removed and escapes read. Throws ScriptError
// for an unterminated quote, an unknown escape or text glued to a closing
// quote.
std::vector<std::string> tokenize(std::string_view line);

// Whether the line holds nothing to run: blank, or a comment whose first
// non-blank character is '#'.
bool isBlankOrComment(std::string_view line);

// A value written so that tokenize reads it back as one token: as it stands
// when it is a plain word, otherwise in quotes with escapes. Control
// characters and the no-break space (which would read as a blank) are
// escaped, so a printed value shows what the control really holds.
std::string formatToken(std::string_view value);

// A whole number written in decimal ("-3", "12"). Throws ScriptError.
int toInt(std::string_view token);

}  // namespace vt::script
