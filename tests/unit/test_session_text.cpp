// The session's INI text: any text round-trips through the escapes, the
// text stays one line per entry, the header and the window place are read
// back, and places that are no places are dropped.
#include <gtest/gtest.h>

#include <string>

#include "csvtool/text_decoding.h"
#include "workbench/ini_escape.h"
#include "workbench/session.h"
#include "workbench/session_values.h"

namespace vt {
namespace {

using namespace std::string_literals;
using workbench::parseSession;
using workbench::Session;
using workbench::sessionText;

const std::vector<std::string>& awkwardTexts() {
    static const std::vector<std::string> texts = {
        "",
        "24",
        " leading and trailing blanks ",
        "\tleading tab",
        "a=b;c#d[e]f",
        "=",
        "[controls]",
        "; not a comment",
        "# nor this",
        "back\\slash\\",
        "\\x41 \\n",
        "line\nbreak\r\nand CR\r",
        "tab\tinside",
        "nul\0byte"s,
        "\x01\x1F\x7F",
        "zażółć gęślą jaźń µΩ – 4,7 kΩ\u00A0V",
        "broken \xFF\xFE UTF-8 \xC3",
        std::string(workbench::kMaxValueBytes, 'x'),
    };
    return texts;
}

class AwkwardText : public ::testing::TestWithParam<std::string> {};

TEST_P(AwkwardText, RoundTripsAsAValueAndAsAKey) {
    const std::string& text = GetParam();
    Session session{{{"Edit7", text}, {"Edit6", "after"}}, std::nullopt};
    if (!text.empty()) session.values.emplace_back(text, "key");
    const std::string written = sessionText(session);
    EXPECT_EQ(parseSession(written), session);
    // One line per entry, readable as UTF-8 text.
    EXPECT_TRUE(csv::isValidUtf8(written));
    for (char c : written)
        EXPECT_TRUE(c == '\n' || static_cast<unsigned char>(c) >= 0x20) << int(c);
}

TEST_P(AwkwardText, RoundTripsInsideAList) {
    const std::vector<std::string> list = {GetParam(), "470", "", GetParam()};
    EXPECT_EQ(workbench::decodeList(workbench::encodeList(list)), list);
}

INSTANTIATE_TEST_SUITE_P(Texts, AwkwardText, ::testing::ValuesIn(awkwardTexts()));

TEST(SessionText, StartsWithItsFormatAndKeepsTheWindowPlace) {
    const Session session{{{"Edit7", "30"}}, workbench::WindowPlace{-30, 1200}};
    const std::string written = sessionText(session);
    EXPECT_TRUE(written.starts_with("[voltana]\nformat=1\n")) << written;
    EXPECT_NE(written.find("[window]\nleft=-30\ntop=1200\n"), std::string::npos) << written;
    EXPECT_NE(written.find("[controls]\nEdit7=30\n"), std::string::npos) << written;
    EXPECT_EQ(parseSession(written), session);
}

struct PlaceCase {
    const char* window;
    std::optional<workbench::WindowPlace> place;
};

class WindowPlaceText : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(WindowPlaceText, IsReadOnlyWhenBothCoordinatesAreNumbers) {
    const std::string text = "[voltana]\nformat=1\n[window]\n"s + GetParam().window;
    EXPECT_EQ(parseSession(text).place, GetParam().place) << text;
}

INSTANTIATE_TEST_SUITE_P(
    Places, WindowPlaceText,
    ::testing::Values(PlaceCase{"left=10\ntop=20\n", workbench::WindowPlace{10, 20}},
                      PlaceCase{" left = -5 \n top = 0 \n", workbench::WindowPlace{-5, 0}},
                      PlaceCase{"left=10\n", std::nullopt},
                      PlaceCase{"left=abc\ntop=20\n", std::nullopt},
                      PlaceCase{"left=10.5\ntop=20\n", std::nullopt},
                      PlaceCase{"left=2000000\ntop=20\n", std::nullopt},
                      PlaceCase{"left=10\ntop=99999999999999\n", std::nullopt},
                      PlaceCase{"left=10\ntop=20", std::nullopt}));

TEST(SessionText, WithoutItsHeaderIsNoSession) {
    for (const char* text :
         {"[controls]\nEdit7=30\n", "[voltana]\nformat=0\n[controls]\nEdit7=30\n",
          "[voltana]\nformat=x\n[controls]\nEdit7=30\n",
          "[Voltana]\nformat=1\n[controls]\nEdit7=30\n"})
        EXPECT_EQ(parseSession(text), Session{}) << text;
}

TEST(SessionText, KeepsEveryEntryOfTheControlsInOrder) {
    const Session parsed = parseSession(
        "; a comment\n[voltana]\nformat=1\n\n[controls]\n  Edit7 = 30 \n# note\n"
        "Edit6=1\nEdit7=31\n[other]\nEdit8=9\n");
    EXPECT_EQ(parsed.values, (std::vector<std::pair<std::string, std::string>>{
                                 {"Edit7", "30"}, {"Edit6", "1"}, {"Edit7", "31"}}));
}

}  // namespace
}  // namespace vt
