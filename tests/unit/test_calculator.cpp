#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/calculator.h"
#include "app/failures.h"
#include "controls/all.h"
#include "controls/scripted_services.h"
#include "controls/user_events.h"

namespace vt {
namespace {

// A tiny calculator page: two inputs, two computed fields and a marker, built
// the way the real pages are (every field runs the calculation on change).
class TinyPage {
public:
    TinyPage() : form("TinyForm", services) {
        a = &form.add<Edit>("A", form, {0, 0, 50, 21});
        b = &form.add<Edit>("B", form, {0, 30, 50, 21});
        sum = &form.add<Edit>("Sum", form, {0, 60, 50, 21});
        quotient = &form.add<Edit>("Quotient", form, {0, 90, 50, 21});
        marker = &form.add<Label>("Marker", form, {60, 0, 18, 13});
        a->setText("1");
        b->setText("2");
        sum->setText("3");
        quotient->setText("0,5");
        for (Edit* field : {a, b, sum, quotient}) field->onChange = [this] { run(); };
    }

    // Sum = A + B, rounded to 1 decimal; with `withQuotient` also A / B.
    void run() {
        ++runs;
        calculate(*marker, [this] {
            const Real x = number(*a), y = number(*b);
            showRounded(*sum, 1, x + y);
            if (withQuotient) showRounded(*quotient, 3, x / y);
        });
    }

    ScriptedServices services;
    Form form;
    Edit* a = nullptr;
    Edit* b = nullptr;
    Edit* sum = nullptr;
    Edit* quotient = nullptr;
    Label* marker = nullptr;
    bool withQuotient = false;
    int runs = 0;
};

TEST(Calculation, ChangingOneResultRunsExactlyTwice) {
    TinyPage page;
    ASSERT_TRUE(user::type(*page.a, "4"));
    EXPECT_EQ(page.runs, 2);  // the typed change, then the nested run the new sum starts
    EXPECT_EQ(page.sum->text(), "6");
    EXPECT_TRUE(page.services.boxes.empty());
}

TEST(Calculation, ResultThatKeepsItsTextRunsOnce) {
    TinyPage page;
    ASSERT_TRUE(user::type(*page.a, "1,0"));  // the sum stays "3"
    EXPECT_EQ(page.runs, 1);
    EXPECT_EQ(page.sum->text(), "3");
}

TEST(Calculation, NestingDepthFollowsTheChangedResults) {
    TinyPage page;
    page.withQuotient = true;
    ASSERT_TRUE(user::type(*page.a, "3"));
    // Typed change; the new sum nests a run that writes the new quotient,
    // which nests one more; each outer run then finds its texts written.
    EXPECT_EQ(page.runs, 3);
    EXPECT_EQ(page.sum->text(), "5");
    EXPECT_EQ(page.quotient->text(), "1,5");
}

TEST(Calculation, SuccessClearsCaptionAndHint) {
    TinyPage page;
    showMarker(*page.marker);
    ASSERT_TRUE(user::type(*page.b, "5"));
    EXPECT_EQ(page.marker->text(), "");
    EXPECT_EQ(page.marker->hint(), "");
}

TEST(Calculation, FailureShowsMarkerAndKeepsEarlierWrites) {
    TinyPage page;
    page.withQuotient = true;
    ASSERT_TRUE(user::type(*page.b, "0"));  // the sum is written, the division fails
    EXPECT_EQ(page.sum->text(), "1");
    EXPECT_EQ(page.quotient->text(), "0,5");
    EXPECT_EQ(page.marker->text(), "!!!");
    EXPECT_EQ(page.marker->hint(), "Sprawdź poprawność wprowadzonych danych");
    EXPECT_TRUE(page.services.boxes.empty());  // the marker is the only report
}

TEST(Calculation, BadOrEmptyTextShowsMarkerAndChangesNothing) {
    for (const std::string text : {"", "1.5", "abc", "-"}) {
        TinyPage page;
        ASSERT_TRUE(user::type(*page.a, text));
        EXPECT_EQ(page.sum->text(), "3") << text;
        EXPECT_EQ(page.marker->text(), "!!!") << text;
    }
}

TEST(Calculation, ReturnsWhetherTheBodyFinished) {
    TinyPage page;
    EXPECT_TRUE(calculate(*page.marker, [] {}));
    EXPECT_FALSE(calculate(*page.marker, [] { throw ZeroDivide(); }));
    EXPECT_FALSE(calculate(*page.marker, [] { Real(1.0) / Real(0.0); }));
    EXPECT_EQ(page.marker->text(), "!!!");
}

// A misspelt control name is a programming error, not bad input: it passes
// the calculation's catch-all and reaches the application's error box.
TEST(Calculation, ProgrammingErrorsReachTheErrorBox) {
    TinyPage page;
    page.form.setApplicationTitle("Voltana");
    page.a->onChange = [&page] {
        calculate(*page.marker, [&page] { page.form.get<Edit>("Sun").setText("x"); });
    };
    ASSERT_TRUE(user::type(*page.a, "4"));
    EXPECT_EQ(page.marker->text(), "");
    ASSERT_EQ(page.services.boxes.size(), 1u);
    EXPECT_EQ(page.services.boxes[0].title, "Voltana");
    EXPECT_EQ(page.services.boxes[0].text, "no Edit named Sun.");

    EXPECT_THROW(calculate(*page.marker, [] { throw std::logic_error("broken invariant"); }),
                 std::logic_error);
    EXPECT_EQ(page.marker->text(), "");
}

TEST(Markers, ClearAndShow) {
    TinyPage page;
    showMarker(*page.marker);
    EXPECT_EQ(page.marker->text(), kMarkerCaption);
    EXPECT_EQ(page.marker->hint(), kMarkerHint);
    clearMarker(*page.marker);
    EXPECT_EQ(page.marker->text(), "");
    EXPECT_EQ(page.marker->hint(), "");
}

struct RoundedCase {
    int digits;
    double value;
    const char* text;
};

class ShowRounded : public ::testing::TestWithParam<RoundedCase> {};

TEST_P(ShowRounded, WritesNumberTextOfTheRoundedValue) {
    const RoundedCase& c = GetParam();
    TinyPage page;
    page.sum->onChange = nullptr;
    page.sum->setText("x");
    showRounded(*page.sum, c.digits, c.value);
    EXPECT_EQ(page.sum->text(), c.text);
    EXPECT_EQ(roundedText(c.digits, c.value), c.text);
    showRounded(*page.marker, c.digits, c.value);
    EXPECT_EQ(page.marker->text(), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Calculator, ShowRounded,
    ::testing::Values(RoundedCase{0, 1000.0 / 3.0, "333"}, RoundedCase{1, 2.25, "2,3"},
                      RoundedCase{1, -2.25, "-2,3"}, RoundedCase{2, 0.285, "0,28"},
                      RoundedCase{-2, 1250.0, "1300"}, RoundedCase{3, 0.038, "0,038"},
                      RoundedCase{3, -1e-17, "0"},
                      RoundedCase{2, 2200.0 * 1000.0 / 4700.0, "468,09"}));

TEST(ShowRoundedRule, SameTextRunsNoChangeHandler) {
    TinyPage page;
    int changes = 0;
    page.sum->onChange = [&] { ++changes; };
    showRounded(*page.sum, 1, 3.04);  // "3", as it already reads
    EXPECT_EQ(changes, 0);
    showRounded(*page.sum, 1, 3.06);  // "3,1": the change handler runs
    EXPECT_EQ(changes, 1);
}

TEST(ShowRoundedRule, RoundingNaNOrInfinityFails) {
    TinyPage page;
    EXPECT_THROW(showRounded(*page.sum, 0, std::numeric_limits<double>::quiet_NaN()), InvalidOp);
    EXPECT_THROW(showRounded(*page.sum, 0, std::numeric_limits<double>::infinity()), InvalidOp);
    EXPECT_EQ(page.sum->text(), "3");
}

TEST(Number, ReadsFieldTextOrThrows) {
    TinyPage page;
    page.a->setText(" 1,5 ");
    EXPECT_EQ(number(*page.a).value(), 1.5);
    page.a->setText("1.5");
    EXPECT_THROW(number(*page.a), ConvertError);
}

// A four-field selector like the divider's, and a five-field one computing
// two fields per mode like the 555 pages'.
class Selector : public ::testing::Test {
protected:
    Selector() : form("SelectorForm", services) {
        const char* names[] = {"F0", "F1", "F2", "F3", "F4"};
        for (int i = 0; i < 5; ++i) {
            Edit& field = form.add<Edit>(names[i], form, {0, i * 25, 50, 21});
            setComputed(field, i == 0);
            fields.push_back(&field);
        }
    }
    std::vector<bool> computedFlags() const {
        std::vector<bool> flags;
        for (const Edit* field : fields) {
            EXPECT_EQ(field->readOnly(), field->color() == clYellow) << field->name();
            EXPECT_EQ(field->color() == clYellow || field->color() == clWhite, true);
            flags.push_back(field->readOnly());
        }
        return flags;
    }

    ScriptedServices services;
    Form form;
    std::vector<Edit*> fields;
};

TEST_F(Selector, CyclesThroughItsModesAndRecolours) {
    std::vector<Edit*> four(fields.begin(), fields.begin() + 4);
    ParameterSelector selector(four, {{fields[0]}, {fields[1]}, {fields[2]}, {fields[3]}});
    std::vector<int> seen;
    selector.afterClick = [&](int mode) { seen.push_back(mode); };
    EXPECT_EQ(selector.mode(), 0);

    const std::vector<std::vector<bool>> expected = {
        {false, true, false, false, false},
        {false, false, true, false, false},
        {false, false, false, true, false},
        {true, false, false, false, false},
    };
    for (size_t click = 0; click < expected.size(); ++click) {
        selector.click();
        EXPECT_EQ(computedFlags(), expected[click]) << "after click " << click + 1;
    }
    EXPECT_EQ(selector.mode(), 0);
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 0}));
    EXPECT_TRUE(selector.computes(*fields[0]));
    EXPECT_FALSE(selector.computes(*fields[1]));
}

TEST_F(Selector, TwoComputedFieldsPerMode) {
    ParameterSelector selector(fields, {{fields[0], fields[4]},
                                        {fields[1], fields[4]},
                                        {fields[2], fields[4]},
                                        {fields[3], fields[4]},
                                        {fields[2], fields[3]}});
    for (int click = 0; click < 3; ++click) selector.click();
    EXPECT_EQ(computedFlags(), (std::vector<bool>{false, false, false, true, true}));
    selector.click();
    EXPECT_EQ(computedFlags(), (std::vector<bool>{false, false, true, true, false}));
    selector.click();  // the fifth click: back to mode 0
    EXPECT_EQ(selector.mode(), 0);
    EXPECT_EQ(computedFlags(), (std::vector<bool>{true, false, false, false, true}));
}

TEST_F(Selector, ResetReturnsToModeZeroWithoutRecolouring) {
    std::vector<Edit*> four(fields.begin(), fields.begin() + 4);
    ParameterSelector selector(four, {{fields[0]}, {fields[1]}, {fields[2]}, {fields[3]}});
    selector.click();
    selector.click();
    selector.reset();
    EXPECT_EQ(selector.mode(), 0);
    EXPECT_EQ(computedFlags(), (std::vector<bool>{false, false, true, false, false}));
    selector.click();  // counting goes on from mode 0
    EXPECT_EQ(selector.mode(), 1);
}

TEST_F(Selector, ClickLeavesTextsAlone) {
    std::vector<Edit*> four(fields.begin(), fields.begin() + 4);
    int changes = 0;
    for (Edit* field : four) {
        field->setText("7");
        field->onChange = [&] { ++changes; };
    }
    ParameterSelector selector(four, {{fields[0]}, {fields[1]}, {fields[2]}, {fields[3]}});
    selector.click();
    EXPECT_EQ(changes, 0);
    for (Edit* field : four) EXPECT_EQ(field->text(), "7");
}

}  // namespace
}  // namespace vt
