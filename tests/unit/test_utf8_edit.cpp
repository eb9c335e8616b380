// Walking UTF-8 text from its end and counting the characters an edit joins,
// against counting from the start: every text of up to six bytes drawn from
// letters, leads of each length, continuation bytes and a byte that never
// belongs to UTF-8, so that every way of breaking a sequence is among them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/utf8.h"
#include "controls/utf8_edit.h"

namespace vt {
namespace {

constexpr char kBytes[] = {'a', '\xC5', '\xE2', '\xF0', '\x82', '\x9F', '\xFF'};
constexpr size_t kLongestText = 6;

// Calls CHECK with every text of the alphabet up to kLongestText bytes.
template <typename Check>
void forEveryText(Check check) {
    std::vector<std::string> texts = {""};
    for (size_t length = 0; length <= kLongestText; ++length) {
        std::vector<std::string> longer;
        for (const std::string& text : texts) {
            check(text);
            if (length == kLongestText) continue;
            for (char byte : kBytes) longer.push_back(text + byte);
        }
        texts.swap(longer);
    }
}

std::string shown(const std::string& text) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        out += {'\\', 'x', kHex[byte >> 4], kHex[byte & 15]};
    }
    return out;
}

TEST(Utf8Edit, FromTheEndFindsTheCharactersCountedFromTheStart) {
    int texts = 0;
    forEveryText([&](const std::string& text) {
        ++texts;
        const size_t count = utf8CharacterCount(text);
        for (size_t position = 0; position <= count + 1; ++position) {
            const size_t at = utf8ByteOffset(text, position);
            ASSERT_EQ(utf8ByteOffsetFromNearerEnd(text, position, count), at)
                << shown(text) << " character " << position;
            if (position == 0 || position > count) continue;
            ASSERT_EQ(utf8CharacterBefore(text, at), utf8ByteOffset(text, position - 1))
                << shown(text) << " before character " << position;
        }
    });
    EXPECT_EQ(texts, 137257);  // 1 + 7 + 7² + … + 7⁶
}

TEST(Utf8Edit, ASeamCountsTheCharactersItJoins) {
    forEveryText([](const std::string& text) {
        for (size_t cut = 0; cut <= text.size(); ++cut) {
            const std::string front = text.substr(0, cut);
            const std::string back = text.substr(cut);
            ASSERT_EQ(utf8CharacterCount(front) + utf8CharacterCount(back) -
                          utf8MergedAtSeam(front, back),
                      utf8CharacterCount(text))
                << shown(front) << " | " << shown(back);
        }
    });
    // A cut two-byte letter takes up one byte; a cut four-byte one up to three.
    EXPECT_EQ(utf8MergedAtSeam("a\xC5", "\x82\x82"), 1u);
    EXPECT_EQ(utf8MergedAtSeam("\xF0", "\x9F\x94\x8C\x82"), 3u);
    EXPECT_EQ(utf8MergedAtSeam("\xC5\x82", "\x82"), 0u);
    EXPECT_EQ(utf8MergedAtSeam("\xC5", "a"), 0u);
}

}  // namespace
}  // namespace vt
