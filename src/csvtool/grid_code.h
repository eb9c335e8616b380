// Turning the converter's table into C++ lines that fill a VCL string grid
// with the same data: one DelimitedText assignment per table row (or column),
// between a short header and a closing comment.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "controls/string_grid.h"
#include "csvtool/progress.h"

namespace vt::csv {

enum class CodeLayout { ByRows, ByColumns };

struct CodeOptions {
    std::string gridName = "sg";  // used exactly as typed
    CodeLayout layout = CodeLayout::ByRows;
};

struct GeneratedCode {
    std::string text;                  // every line ends with "\n", the last included
    std::size_t charactersBefore = 0;  // the delimited texts, one line break each
    std::size_t charactersAfter = 0;   // the same with the backslashes added
};

// One cell as a field of a delimited text: in double quotes, inner quotes
// doubled, when it holds a double quote, a comma or a character with code 1
// to 32; otherwise as it is.
std::string delimitedField(std::string_view cell);

// The text of a C++ string literal whose value is TEXT: a backslash before
// every double quote and every backslash.
std::string escapeForLiteral(std::string_view text);

// The whole generated text for the table, built in one reserved string.
GeneratedCode generateCode(const StringGrid& grid, const CodeOptions& options,
                           const Progress& progress = {});

}  // namespace vt::csv
