// Counting and cutting UTF-8 text by characters, whole or broken.
#include <gtest/gtest.h>

#include <string>

#include "controls/utf8.h"

namespace vt {
namespace {

TEST(Utf8, CountsAndCutsByCharacter) {
    struct Case {
        std::string text;
        size_t characters;
        size_t offsetOfSecond;  // byte offset of character 1
    } const cases[] = {
        {"", 0, 0},          {"abc", 3, 1},
        {"łąka", 4, 2},      {"\xF0\x9F\x94\x8Cx", 2, 4},  // a four-byte character
        {"\xC5", 1, 1},                                    // a lead byte cut off at the end
        {"\xE2\x82x", 2, 2},  // a three-byte lead with one follower, then x
        {"\x80\x80", 2, 1},   // stray continuation bytes count one each
    };
    for (const Case& c : cases) {
        EXPECT_EQ(utf8CharacterCount(c.text), c.characters) << c.text;
        EXPECT_EQ(utf8ByteOffset(c.text, 1), c.offsetOfSecond) << c.text;
        EXPECT_EQ(utf8ByteOffset(c.text, c.characters), c.text.size()) << c.text;
        EXPECT_EQ(utf8ByteOffset(c.text, c.characters + 5), c.text.size()) << c.text;
    }
    EXPECT_EQ(utf8SequenceLength("\xC5\x82", 0), 2u);
    EXPECT_EQ(utf8SequenceLength("\xC5"
                                 "a",
                                 0),
              1u);
}

}  // namespace
}  // namespace vt
