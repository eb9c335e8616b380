// The circuit pages' descriptions: each page's pure call, in every one of its
// modes, gives back the missing quantities of one consistent circuit; each
// mode is the one the page's own selector or check box shows in that place,
// and computes what the page shows there; inputs a page cannot compute with
// fail as the page does.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/numtext.h"
#include "controls/all.h"
#include "controls/failure.h"
#include "controls/scripted_services.h"
#include "controls/user_events.h"
#include "shown_text.h"
#include "window/form1.h"
#include "window/page_table.h"

namespace vt {
namespace {

using shown_text::shownPrecision;

class CircuitWindow {
public:
    CircuitWindow() : form_(createMainWindow(services_)) {}

    Form1& form() { return *form_; }

    PageCalculation describe(const std::string& sheet) const {
        const auto& table = pageTable();
        for (std::size_t i = 0; i < table.size(); ++i) {
            if (table[i].sheet != sheet) continue;
            std::optional<PageCalculation> calculation = form_->pages()[i]->describe();
            if (!calculation) throw std::logic_error(sheet + " describes nothing");
            return std::move(*calculation);
        }
        throw std::logic_error("no page on " + sheet);
    }

private:
    ScriptedServices services_;
    std::unique_ptr<Form1> form_;
};

// One consistent circuit: every numeric field in SI units, and the label
// texts the page shows for it.
struct Circuit {
    const char* sheet;
    std::map<std::string, double> numbers;
    std::map<std::string, std::string> texts;
    std::map<std::string, std::vector<double>, std::less<>> lists = {};
};

void PrintTo(const Circuit& circuit, std::ostream* out) { *out << circuit.sheet; }

class CircuitDescription : public ::testing::TestWithParam<Circuit> {};

TEST_P(CircuitDescription, EveryModeGivesBackWhatItComputes) {
    const Circuit& circuit = GetParam();
    CircuitWindow window;
    const PageCalculation calculation = window.describe(circuit.sheet);
    for (const FieldDescription& field : calculation.fields) {
        if (field.isList())
            ASSERT_TRUE(circuit.lists.contains(field.control)) << field.control;
        else if (field.quantity == Quantity::Text)
            ASSERT_TRUE(circuit.texts.contains(field.control)) << field.control;
        else
            ASSERT_TRUE(circuit.numbers.contains(field.control)) << field.control;
    }
    for (std::size_t mode = 0; mode < calculation.modes.size(); ++mode) {
        SCOPED_TRACE(calculation.modes[mode].name);
        FieldValues inputs;
        inputs.lists = circuit.lists;
        for (const auto& [control, value] : circuit.numbers)
            if (!calculation.computes(mode, control)) inputs.numbers[control] = value;
        const FieldValues results = calculation.evaluate(inputs, mode);
        for (const std::string& control : calculation.modes[mode].results) {
            if (calculation.field(control)->quantity == Quantity::Text) {
                EXPECT_EQ(results.text(control), circuit.texts.at(control)) << control;
            } else {
                const double expected = circuit.numbers.at(control);
                EXPECT_NEAR(results.number(control), expected, 1e-9 * std::fabs(expected))
                    << control;
            }
        }
    }
}

const double kRoot2 = std::sqrt(2.0);

INSTANTIATE_TEST_SUITE_P(
    Pages, CircuitDescription,
    ::testing::Values(
        Circuit{
            "TabSheet27", {{"Edit7", 12}, {"Edit1", 6}, {"Edit6", 10000}, {"Edit8", 10000}}, {}},
        // Rx balances the bridge, so U2 rounds to nothing.
        // The same numbers read as resistances and as capacitances.
        Circuit{"TabSheet26",
                {},
                {{"Label95", "R = 2,4"},
                 {"Label272", "C = 10"},
                 {"Label269", "R = 10"},
                 {"Label276", "C = 2,4"}},
                {{"sgrk", {4, 6}}}},
        Circuit{"TabSheet26",
                {},
                {{"Label95", "R = 470"},
                 {"Label272", "C = 470"},
                 {"Label269", "R = 470"},
                 {"Label276", "C = 470"}},
                {{"sgrk", {470}}}},
        Circuit{"TabSheet28",
                {{"Edit14", 12}, {"Edit15", 2000}, {"Edit17", 1000}, {"Edit18", 4000}},
                {{"Label149", "Rx = 500"}, {"Label148", "U2 = 0"}}},
        Circuit{"TabSheet29",
                {{"Edit4", 5}, {"Edit3", 2}, {"Edit2", 0.01}, {"Edit5", 300}},
                {{"Label135", "P = 0,03 W"}}},
        Circuit{"TabSheet25",
                {{"Edit19", 0.085}, {"Edit12", 4e-6}, {"Edit13", 20}, {"Edit21", 1.7e-8}},
                {}},
        Circuit{
            "TabSheet31",
            {{"Edit9", 12}, {"Edit10", 0.047}},
            {{"Label97", "Q = 0,56 C"}, {"Label98", "E = 3,38 J"}, {"Label465", "A = 0,16 mAh"}}},
        Circuit{"TabSheet31",
                {{"Edit9", 100}, {"Edit10", 1000}},
                {{"Label97", "Q = 100000 C"},
                 {"Label98", "E = 5000000 J"},
                 {"Label465", "A = 27,78 Ah"}}},
        Circuit{"TabSheet59",
                {{"Edit80", 12}, {"Edit81", 10}, {"Edit82", 100}},
                {{"Label515", "Rw=20Ω"}}},
        Circuit{"TabSheet33",
                {{"Edit60", 30},
                 {"Edit61", 1000},
                 {"Edit62", 1},
                 {"Edit63", 60},
                 {"Edit64", 1000},
                 {"Edit65", 1}},
                {}},
        Circuit{"TabSheet22", {{"Edit27", 240}, {"Edit28", 720}, {"Edit29", 5}}, {}},
        // Without a bridge drop the way back undoes the way there.
        Circuit{
            "TabSheet23",
            {{"Edit22", 10}, {"Edit58", 0}, {"Edit59", 2}, {"Edit25", 10 * kRoot2}, {"Edit26", 1}},
            {{"Label287", "P = 10 W"},
             {"Label285", "C2 = 5000µF"},
             {"Label291", "R2=1,26kΩ/0,126W"}}},
        Circuit{"TabSheet11",
                {{"Edit51", 0.03}, {"Edit50", 0.06}, {"Edit53", 150}, {"Edit52", 0.01}},
                {{"Label318", "L = 221,92µH"}}},
        Circuit{"TabSheet11",
                {{"Edit51", 0.1}, {"Edit50", 0.1}, {"Edit53", 2000}, {"Edit52", 0.05}},
                {{"Label318", "L = 188,24mH"}}},
        Circuit{"TabSheet11",
                {{"Edit51", 0.1}, {"Edit50", 0.1}, {"Edit53", 5000}, {"Edit52", 0.05}},
                {{"Label318", "L = 1,18H"}}},
        Circuit{"TabSheet12", {{"Edit48", 1e-3}, {"Edit49", 7.1e-7}}, {{"Label31", "z = 38zw."}}},
        Circuit{"TabSheet13",
                {{"Edit45", 16e-4}, {"Edit46", 230}, {"Edit47", 45}},
                {{"Label306", "z = 647zw."}}}));

// A page and the clicks that take it from one mode to the next: steps[m]
// leads from mode m−1 to mode m.
struct ModeWalk {
    const char* sheet;
    std::vector<std::vector<std::string>> steps;
};

void PrintTo(const ModeWalk& walk, std::ostream* out) { *out << walk.sheet; }

class CircuitModes : public ::testing::TestWithParam<ModeWalk> {};

TEST_P(CircuitModes, EachModeIsTheOneThePageShowsAndComputesAsItDoes) {
    const ModeWalk& walk = GetParam();
    CircuitWindow window;
    Form1& form = window.form();
    const PageCalculation calculation = window.describe(walk.sheet);
    ASSERT_EQ(calculation.modes.size(), walk.steps.size());
    for (std::size_t mode = 0; mode < walk.steps.size(); ++mode) {
        SCOPED_TRACE(calculation.modes[mode].name);
        for (const std::string& name : walk.steps[mode])
            ASSERT_TRUE(user::click(*form.find(name))) << name;

        std::set<std::string> readOnly, computed;
        for (const FieldDescription& field : calculation.fields) {
            auto* edit = dynamic_cast<Edit*>(form.find(field.control));
            if (!edit) continue;
            if (edit->readOnly()) readOnly.insert(field.control);
            if (calculation.computes(mode, field.control)) computed.insert(field.control);
        }
        EXPECT_EQ(readOnly, computed);

        // Each input typed again, so that the page computes in this mode.
        FieldValues inputs;
        for (const FieldDescription& field : calculation.fields) {
            if (calculation.computes(mode, field.control)) continue;
            auto& edit = form.get<Edit>(field.control);
            const std::string text = edit.text();
            ASSERT_TRUE(user::type(edit, text + "0"));
            ASSERT_TRUE(user::type(edit, text));
        }
        for (const FieldDescription& field : calculation.fields)
            if (!calculation.computes(mode, field.control))
                inputs.numbers[field.control] =
                    StrToFloat(form.find(field.control)->text()) * field.scale;

        const FieldValues results = calculation.evaluate(inputs, mode);
        for (const std::string& control : calculation.modes[mode].results) {
            const FieldDescription& field = *calculation.field(control);
            const std::string shownText = form.find(control)->text();
            if (field.quantity == Quantity::Text) {
                EXPECT_EQ(results.text(control), shownText);
                continue;
            }
            const double shown = StrToFloat(shownText);
            EXPECT_NEAR(results.number(control) / field.scale, shown,
                        shownPrecision(shownText, shown))
                << control << " shows " << shownText;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Pages, CircuitModes,
    ::testing::Values(ModeWalk{"TabSheet27", {{}, {"Image16"}, {"Image16"}, {"Image16"}}},
                      ModeWalk{"TabSheet29", {{}, {"Image17"}, {"Image17"}, {"Image17"}}},
                      ModeWalk{"TabSheet25", {{}, {"Image66"}, {"Image66"}, {"Image66"}}},
                      ModeWalk{"TabSheet22", {{}, {"Image34"}, {"Image34"}}},
                      ModeWalk{"TabSheet23", {{}, {"CheckBox5"}}},
                      // The power half's direction is the low bit of the mode.
                      ModeWalk{"TabSheet33",
                               {{}, {"CheckBox3"}, {"CheckBox3", "CheckBox4"}, {"CheckBox3"}}}));

// The dB page describes its values in the units its lists show: P1 in mW
// once its list says so, and both values in the decibel unit's on the way
// back, which sets their lists to it.
TEST(DecibelDescription, FollowsTheUnitLists) {
    CircuitWindow window;
    Form1& form = window.form();
    ASSERT_TRUE(user::choose(form.get<ComboBox>("ComboBox9"), 1));
    PageCalculation calculation = window.describe("TabSheet33");
    EXPECT_EQ(calculation.field("Edit61")->unit, "mW");
    EXPECT_DOUBLE_EQ(calculation.field("Edit61")->scale, 1e-3);
    EXPECT_EQ(calculation.field("Edit62")->unit, "W");
    FieldValues inputs;
    inputs.numbers = {{"Edit61", 1000 * 1e-3}, {"Edit62", 1}, {"Edit64", 1000}, {"Edit65", 1}};
    EXPECT_NEAR(calculation.evaluate(inputs, 0).number("Edit60"), 0, 1e-12);
    EXPECT_EQ(form.find("Edit60")->text(), "0");

    ASSERT_TRUE(user::click(form.get<CheckBox>("CheckBox3")));
    ASSERT_TRUE(user::choose(form.get<ComboBox>("ComboBox1"), 1));
    calculation = window.describe("TabSheet33");
    for (const char* control : {"Edit61", "Edit62"}) {
        EXPECT_EQ(calculation.field(control)->unit, "mW") << control;
        EXPECT_DOUBLE_EQ(calculation.field(control)->scale, 1e-3) << control;
    }
    EXPECT_EQ(calculation.field("Edit60")->unit, "dBm");
}

// Inputs the page cannot compute with make the call fail as the page does.
struct Impossible {
    const char* sheet;
    std::size_t mode;
    std::map<std::string, double, std::less<>> inputs;
    std::map<std::string, std::vector<double>, std::less<>> lists = {};
};

void PrintTo(const Impossible& row, std::ostream* out) {
    *out << row.sheet << " mode " << row.mode;
}

class CircuitFailures : public ::testing::TestWithParam<Impossible> {};

TEST_P(CircuitFailures, Throw) {
    const Impossible& row = GetParam();
    CircuitWindow window;
    const PageCalculation calculation = window.describe(row.sheet);
    FieldValues inputs;
    inputs.numbers = row.inputs;
    inputs.lists = row.lists;
    EXPECT_THROW(calculation.evaluate(inputs, row.mode), Failure);
}

INSTANTIATE_TEST_SUITE_P(
    Pages, CircuitFailures,
    ::testing::Values(
        // V1 = V2 leaves nothing across R1.
        Impossible{"TabSheet27", 0, {{"Edit7", 5}, {"Edit1", 5}, {"Edit6", 1000}}},
        // An emptied table, and reciprocals that cancel.
        Impossible{"TabSheet26", 0, {}, {{"sgrk", {}}}},
        Impossible{"TabSheet26", 0, {}, {{"sgrk", {2, -2}}}},
        Impossible{"TabSheet28", 0, {{"Edit14", 12}, {"Edit15", 1}, {"Edit17", 1}, {"Edit18", 0}}},
        Impossible{"TabSheet29", 2, {{"Edit4", 5}, {"Edit3", 2}, {"Edit5", 0}}},
        Impossible{"TabSheet59", 0, {{"Edit80", 12}, {"Edit81", 0}, {"Edit82", 100}}},
        // Vo at the reference voltage needs R2 = 0 whatever R1.
        Impossible{"TabSheet22", 2, {{"Edit28", 1000}, {"Edit29", 1.25}}},
        Impossible{"TabSheet23", 0, {{"Edit22", 7}, {"Edit58", 1.5}, {"Edit59", 0}, {"Edit26", 1}}},
        Impossible{"TabSheet13", 0, {{"Edit45", 0}, {"Edit46", 230}, {"Edit47", 45}}}));

}  // namespace
}  // namespace vt
