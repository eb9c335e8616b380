// The script tokenizer on any line. Properties:
//   - a line either splits into tokens or fails with ScriptError;
//   - every token printed with formatToken reads back as that one token, and
//     the printed tokens joined by blanks read back as the same list;
//   - a whole number toInt accepts reads back from its decimal text.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "require.h"
#include "script/tokens.h"

using vt::fuzz::require;

namespace {

void printedTokensReadBack(const std::vector<std::string>& tokens) {
    std::string line;
    for (const auto& token : tokens) {
        const std::string printed = vt::script::formatToken(token);
        require(vt::script::tokenize(printed) == std::vector<std::string>{token},
                "a printed token reads back as itself", printed);
        line += printed + " ";
    }
    require(vt::script::tokenize(line) == tokens, "printed tokens read back as the same line",
            line);
}

void wholeNumbersReadBack(std::string_view text) {
    try {
        const int n = vt::script::toInt(text);
        require(vt::script::toInt(std::to_string(n)) == n, "a whole number reads back");
    } catch (const vt::script::ScriptError&) {}
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view line(reinterpret_cast<const char*>(data), size);
    vt::script::isBlankOrComment(line);
    wholeNumbersReadBack(line);
    std::vector<std::string> tokens;
    try {
        tokens = vt::script::tokenize(line);
    } catch (const vt::script::ScriptError&) {
        return 0;
    }
    printedTokensReadBack(tokens);
    for (const auto& token : tokens) wholeNumbersReadBack(token);
    return 0;
}
