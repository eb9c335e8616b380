// The name box's typing rules: completion from the first matching item,
// the typed characters kept as typed, the completed rest highlighted, no
// selected item when nothing matches or after Backspace.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "controls/all.h"
#include "controls/combo_typing.h"
#include "controls/scripted_services.h"
#include "controls/user_events.h"
#include "controls/utf8.h"

namespace vt {
namespace {

const std::vector<std::string> kNames = {
    "2SK184", "BF245", "BF245A", "BF246", "BDX10", "BDX10", "TST 450/002", "TST450/014", "Łącznik",
};

// Plain literals, so that the table is constant data.
struct EditState {
    const char* text;
    int selStart;
    int selLength;
    int itemIndex;
};

struct TypingCase {
    const char* name;
    EditState before;
    const char* keys;  // typed one character at a time
    EditState expected;
};

const TypingCase kTypingCases[] = {
    {"FirstKeyReplacesTheHighlightedNameAndCompletes",
     {"2SK184", 0, 6, 0},
     "b",
     {"bF245", 1, 4, 1}},
    {"TypedLettersStayAsTyped", {"2SK184", 0, 6, 0}, "bf2", {"bf245", 3, 2, 1}},
    {"AWholeNameLeavesNothingHighlighted", {"2SK184", 0, 6, 0}, "BF245", {"BF245", 5, 0, 1}},
    {"TypingOnMovesToTheNextMatchingName", {"bf245", 5, 0, 1}, "a", {"bf245a", 6, 0, 2}},
    {"NoMatchEntersTheKeyAndSelectsNothing", {"bf245", 5, 0, 1}, "x", {"bf245x", 6, 0, -1}},
    {"NoMatchReplacesTheHighlightedRest", {"bF245", 1, 4, 1}, "q", {"bq", 2, 0, -1}},
    {"BackspaceThenTypingCompletesAgain", {"bq", 2, 0, -1}, "\bd", {"bdX10", 2, 3, 4}},
    {"BackspaceDeletesTheHighlightedRest", {"bF245", 1, 4, 1}, "\b", {"b", 1, 0, -1}},
    {"BackspaceDeletesTheCharacterBeforeTheCaret", {"bf245", 5, 0, 1}, "\b", {"bf24", 4, 0, -1}},
    {"BackspaceInsideTheText", {"abc", 1, 0, -1}, "\b", {"bc", 0, 0, -1}},
    {"BackspaceAtTheStartDeletesNothing", {"abc", 0, 0, -1}, "\b", {"abc", 0, 0, -1}},
    {"BackspaceDeletesAWholeCharacter", {"żó", 2, 0, -1}, "\b", {"ż", 1, 0, -1}},
    {"TheFirstOfTwoEqualNamesWins", {"", 0, 0, -1}, "bd", {"bdX10", 2, 3, 4}},
    {"ABlankIsPartOfTheTypedText", {"", 0, 0, -1}, "tst 4", {"tst 450/002", 5, 6, 6}},
    {"WithoutTheBlankTheOtherName", {"", 0, 0, -1}, "tst4", {"tst450/014", 4, 6, 7}},
    {"PolishCapitalsMatchSmallLetters", {"", 0, 0, -1}, "łĄ", {"łĄcznik", 2, 5, 8}},
    {"WithoutHighlightTheWholeTextIsTyped", {"bf", 1, 0, -1}, "2", {"bf245", 3, 2, 1}},
    {"NoMatchWithoutHighlightGoesInAtTheCaret", {"bf", 1, 0, -1}, "x", {"bxf", 2, 0, -1}},
};

class ComboTypingTest : public ::testing::TestWithParam<TypingCase> {};

TEST_P(ComboTypingTest, GivesTextHighlightAndItem) {
    const TypingCase& c = GetParam();
    ComboEdit state{c.before.text, c.before.selStart, c.before.selLength, c.before.itemIndex};
    const std::string keys = c.keys;
    for (size_t at = 0; at < keys.size();) {
        size_t length = 1;
        while (at + length < keys.size() && (keys[at + length] & 0xC0) == 0x80) ++length;
        state = typeIntoCombo(kNames, state, keys.substr(at, length));
        at += length;
    }
    EXPECT_EQ(state.text, c.expected.text);
    EXPECT_EQ(state.selStart, c.expected.selStart);
    EXPECT_EQ(state.selLength, c.expected.selLength);
    EXPECT_EQ(state.itemIndex, c.expected.itemIndex);
}

INSTANTIATE_TEST_SUITE_P(Cases, ComboTypingTest, ::testing::ValuesIn(kTypingCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ComboTyping, PrefixIgnoresLetterCaseOnly) {
    EXPECT_TRUE(startsWithIgnoringCase("BUZ325", "buz3"));
    EXPECT_TRUE(startsWithIgnoringCase("ŻÓŁW", "żół"));
    EXPECT_TRUE(startsWithIgnoringCase("x", ""));
    EXPECT_FALSE(startsWithIgnoringCase("BUZ325", "buz35"));
    EXPECT_FALSE(startsWithIgnoringCase("BU", "buz"));
    EXPECT_FALSE(startsWithIgnoringCase("TST 450", "tst4"));
    EXPECT_FALSE(startsWithIgnoringCase("ą", "a"));
}

TEST(ComboTyping, CountsCharactersNotBytes) {
    EXPECT_EQ(characterCount(""), 0);
    EXPECT_EQ(characterCount("µA"), 2);
    EXPECT_EQ(characterCount("Łącznik"), 7);
}

// The combo box itself: a programmatic choice highlights the whole name, so
// that the first typed key starts afresh; every key runs the change handler
// with the box already showing its outcome.
TEST(NameBox, TypingCompletesAndReportsEachKey) {
    ScriptedServices services;
    Form form("Form1", services);
    auto& box = form.add<ComboBox>("cbtr_mos", form, {0, 0, 120, 21});
    box.setItems(kNames);
    box.setItemIndex(0);
    EXPECT_EQ(box.selStart(), 0);
    EXPECT_EQ(box.selLength(), 6);
    std::vector<std::string> seen;
    box.onChange = [&] { seen.push_back(box.text() + "#" + std::to_string(box.itemIndex())); };

    EXPECT_TRUE(user::typeKeys(box, "bf2\b\b\b\b\b"));
    // The last Backspace finds nothing before the caret and raises no change.
    EXPECT_EQ(seen, (std::vector<std::string>{"bF245#1", "bf245#1", "bf245#1", "bf2#-1", "bf#-1",
                                              "b#-1", "#-1"}));

    seen.clear();
    EXPECT_TRUE(user::choose(box, 5));
    EXPECT_TRUE(user::selectText(box, 3, 0));
    EXPECT_TRUE(user::typeKeys(box, "z"));
    EXPECT_EQ(seen, (std::vector<std::string>{"BDX10#5", "BDXz10#-1"}));
}

// The rules as they read, every position found by counting from the start of
// the text: what the box, which keeps its character count and edits in place,
// must agree with.
ComboEdit keyCountedFromTheStart(const std::vector<std::string>& items, const ComboEdit& before,
                                 const std::string& key) {
    const std::string& text = before.text;
    const int length = characterCount(text);
    const int start = std::clamp(before.selStart, 0, length);
    const int highlighted = std::clamp(before.selLength, 0, length - start);
    const size_t from = utf8ByteOffset(text, static_cast<size_t>(start));
    const size_t to = utf8ByteOffset(text, static_cast<size_t>(start + highlighted));
    ComboEdit after;
    if (key == "\b") {
        const size_t eraseFrom = highlighted == 0 && start > 0
                                     ? utf8ByteOffset(text, static_cast<size_t>(start - 1))
                                     : from;
        after.text = text.substr(0, eraseFrom) + text.substr(to);
        after.selStart = characterCount(text.substr(0, eraseFrom));
        return after;
    }
    const std::string typed = (highlighted > 0 ? text.substr(0, from) : text) + key;
    for (size_t i = 0; i < items.size(); ++i) {
        if (!startsWithIgnoringCase(items[i], typed)) continue;
        const int typedLength = characterCount(typed);
        after.text = typed + items[i].substr(utf8ByteOffset(items[i], typedLength));
        after.selStart = typedLength;
        after.selLength = characterCount(after.text) - typedLength;
        after.itemIndex = static_cast<int>(i);
        return after;
    }
    after.text = text.substr(0, from) + key + text.substr(to);
    after.selStart = start + characterCount(key);
    return after;
}

// A long random run of keys (broken letters among them, which join across
// the edit), caret moves and choices against the rules counted afresh: the
// box's text, highlight, item and change events after every step.
TEST(NameBox, AgreesWithTheRulesCountedFromTheStart) {
    std::vector<std::string> names = kNames;
    names.insert(names.end(), {"\xC5", "a\x82\x82", "\xE2\x82x"});
    const std::vector<std::string> keys = {"b", "f", "2",    "x",    " ",    "ł",    "Ł",
                                           "ż", "a", "\xC5", "\x82", "\x85", "\xE2", "\xF0"};
    ScriptedServices services;
    Form form("Form1", services);
    auto& box = form.add<ComboBox>("cbtr_bip", form, {0, 0, 120, 21});
    box.setItems(names);
    box.setItemIndex(0);
    int changes = 0;
    box.onChange = [&] { ++changes; };

    ComboEdit model{names[0], 0, characterCount(names[0]), 0};
    int modelChanges = 0;
    // The box keeps a selection within its text.
    const auto select = [&model](int start, int length) {
        const int count = characterCount(model.text);
        model.selStart = std::clamp(start, 0, count);
        model.selLength = std::clamp(length, 0, count - model.selStart);
    };
    std::mt19937 random(2024);
    const auto below = [&random](size_t n) { return static_cast<int>(random() % n); };
    for (int step = 0; step < 30000; ++step) {
        const int choice = below(100);
        std::string what;
        if (choice < 85) {
            const std::string key =
                below(17) < 8 ? "\b" : keys[static_cast<size_t>(below(keys.size()))];
            what = "key " + key;
            const ComboEdit after = keyCountedFromTheStart(names, model, key);
            const ComboEdit pure = typeIntoCombo(names, model, key);
            ASSERT_EQ(pure.text, after.text) << what;
            ASSERT_EQ(pure.selStart, after.selStart) << what;
            ASSERT_EQ(pure.selLength, after.selLength) << what;
            ASSERT_EQ(pure.itemIndex, after.itemIndex) << what;
            if (key != "\b" || after.text != model.text || after.itemIndex != model.itemIndex)
                ++modelChanges;
            model.text = after.text;
            model.itemIndex = after.itemIndex;
            select(after.selStart, after.selLength);
            ASSERT_TRUE(user::typeKeys(box, key));
        } else if (choice < 98) {
            const int start = below(static_cast<size_t>(characterCount(model.text)) + 2);
            const int length = below(3) == 0 ? 1000 : below(4);
            what = "caret " + std::to_string(start) + "+" + std::to_string(length);
            select(start, length);
            ASSERT_TRUE(user::selectText(box, start, length));
        } else {
            const int index = below(names.size());
            what = "choice " + std::to_string(index);
            model = {names[static_cast<size_t>(index)], 0,
                     characterCount(names[static_cast<size_t>(index)]), index};
            ++modelChanges;
            ASSERT_TRUE(user::choose(box, index));
        }
        ASSERT_EQ(box.text(), model.text) << "step " << step << ", " << what;
        ASSERT_EQ(box.selStart(), model.selStart) << "step " << step << ", " << what;
        ASSERT_EQ(box.selLength(), model.selLength) << "step " << step << ", " << what;
        ASSERT_EQ(box.itemIndex(), model.itemIndex) << "step " << step << ", " << what;
        ASSERT_EQ(changes, modelChanges) << "step " << step << ", " << what;
    }
}

}  // namespace
}  // namespace vt
