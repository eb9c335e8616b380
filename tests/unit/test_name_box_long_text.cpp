// A catalogue name box typed into for a long time, as a script's `keys` line
// can: 200 000 keys, most of them past every name, then Backspaces all the way
// back to a completion. The box must end where the rules say, and no key may
// cost more because the text has grown. The time limit, a minute, is a hang
// guard, not a speed measure: the run takes about a second in a plain build
// and about ten under the sanitizers, while typing that walks the whole text
// at every key gets through about half of the first 200 000 keys in it.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "controls/all.h"
#include "controls/scripted_services.h"
#include "controls/user_events.h"
#include "controls/utf8.h"
#include "window/form1.h"

namespace vt {
namespace {

constexpr size_t kKeys = 200000;
constexpr size_t kKeysPerLine = 10000;
constexpr auto kTimeLimit = std::chrono::seconds(60);

// KEYS, split into lines of kKeysPerLine keys each.
std::vector<std::string> inLines(const std::string& keys) {
    std::vector<std::string> lines(1);
    size_t inLine = 0;
    for (size_t at = 0; at < keys.size();) {
        if (inLine == kKeysPerLine) {
            lines.emplace_back();
            inLine = 0;
        }
        const size_t length = utf8SequenceLength(keys, at);
        lines.back().append(keys, at, length);
        at += length;
        ++inLine;
    }
    return lines;
}

class LongTyping {
public:
    explicit LongTyping(ComboBox& box) : box_(box) {}

    // Types the keys line by line; false, with a failure, once the time is up.
    bool type(const std::string& keys) {
        for (const std::string& line : inLines(keys)) {
            if (!user::typeKeys(box_, line)) {
                ADD_FAILURE() << box_.name() << " takes no typing";
                return false;
            }
            typed_ += utf8CharacterCount(line);
            if (std::chrono::steady_clock::now() - started_ > kTimeLimit) {
                ADD_FAILURE()
                    << "only " << typed_ << " keys typed in "
                    << std::chrono::duration_cast<std::chrono::seconds>(kTimeLimit).count() << " s";
                return false;
            }
        }
        return true;
    }

private:
    ComboBox& box_;
    const std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
    size_t typed_ = 0;
};

TEST(NameBoxLongText, TypingOnAndBackEndsWhereTheRulesSay) {
    ScriptedServices services;
    auto window = createMainWindow(services);
    auto& box = window->get<ComboBox>("cbtr_mos");
    const auto& record = window->get<StringGrid>("tr_mos2");

    // "bf2" completes BF245; the rest outgrows every name, Polish letters,
    // a two-byte sign and blanks among it.
    const std::string pattern = "żółw µA x";
    std::string keys = "bf2";
    for (size_t count = 3, at = 0; count < kKeys; ++count) {
        const size_t length = utf8SequenceLength(pattern, at);
        keys.append(pattern, at, length);
        at = (at + length) % pattern.size();
    }
    LongTyping typing(box);

    ASSERT_TRUE(typing.type(keys));
    EXPECT_EQ(box.text(), keys);
    EXPECT_EQ(box.selStart(), static_cast<int>(kKeys));
    EXPECT_EQ(box.selLength(), 0);
    EXPECT_EQ(box.itemIndex(), -1);
    // With no name selected the record shows the titles beside the titles.
    EXPECT_EQ(record.cell(1, 0), "Typ");

    ASSERT_TRUE(typing.type(std::string(kKeys - 2, '\b')));
    EXPECT_EQ(box.text(), "bf");
    EXPECT_EQ(box.selStart(), 2);
    EXPECT_EQ(box.itemIndex(), -1);

    ASSERT_TRUE(typing.type("2"));
    EXPECT_EQ(box.text(), "bf245");
    EXPECT_EQ(box.selStart(), 3);
    EXPECT_EQ(box.selLength(), 2);
    EXPECT_EQ(box.itemIndex(), 11);
    EXPECT_EQ(record.cell(1, 0), "BF245");
    EXPECT_TRUE(services.boxes.empty());
}

}  // namespace
}  // namespace vt
