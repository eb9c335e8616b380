// Tolerance spreads: real pages typed into as a user does, checked against
// the circuits' closed forms at the box's corners; made-up calculations whose
// extremes lie inside the box, fail at a corner or have more toleranced inputs
// than are varied; and every described page of the window as it starts.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "app/real.h"
#include "controls/scripted_services.h"
#include "controls/user_events.h"
#include "window/form1.h"
#include "window/page_table.h"
#include "workbench/page_record.h"
#include "workbench/spread.h"

namespace vt::workbench {
namespace {

const ResultSpread* resultNamed(const SpreadResult& spread, const std::string& control) {
    for (const ResultSpread& result : spread.results)
        if (result.control == control) return &result;
    return nullptr;
}

void expectClose(double actual, double expected, const char* what) {
    EXPECT_NEAR(actual, expected, 1e-9 * std::fabs(expected)) << what;
}

// --- real pages against closed forms -----------------------------------------

struct ExpectedSpread {
    const char* control;
    double nominal, minimum, maximum;  // SI
};

struct PageSpreadCase {
    const char* name;
    const char* sheet;
    const char* selector;  // clicked `clicks` times before typing
    int clicks;
    const char* mode;  // the mode the page then shows
    std::vector<std::pair<const char*, const char*>> typed;
    std::map<std::string, double> tolerances;  // per cent, over the defaults
    std::vector<ExpectedSpread> expected;
};

void PrintTo(const PageSpreadCase& c, std::ostream* out) { *out << c.name; }

constexpr double kLn2 = 0.69314718055994530942;

// 555 astable, RA 10 kΩ, RB 47 kΩ ±5 %, C 100 nF ±10 %.
double astableF(double ra, double rb, double c) { return 1 / (kLn2 * c * (ra + 2 * rb)); }
double astableD(double ra, double rb) { return (ra + rb) / (ra + 2 * rb); }

const PageSpreadCase kPageCases[] = {
    {"divider_vout_1_percent",
     "TabSheet27",
     "Image16",
     1,
     "V2 z V1, R1, R2",
     {{"Edit7", "12"}, {"Edit6", "10000"}, {"Edit8", "4700"}},
     {{"Edit6", 1}, {"Edit8", 1}},
     {{"Edit1", 12 * 4700 / 14700.0, 12 * 4700 * 0.99 / (10000 * 1.01 + 4700 * 0.99),
       12 * 4700 * 1.01 / (10000 * 0.99 + 4700 * 1.01)}}},
    {"astable_frequency_and_duty",
     "TabSheet8",
     "Image147",
     0,
     "f, d z RA, RB, C",
     {{"Edit20", "10000"}, {"Edit23", "47000"}, {"Edit24", "0,1"}},
     {},
     {{"Edit39", astableF(10e3, 47e3, 100e-9), astableF(10.5e3, 49.35e3, 110e-9),
       astableF(9.5e3, 44.65e3, 90e-9)},
      {"Edit40", astableD(10e3, 47e3), astableD(9.5e3, 49.35e3), astableD(10.5e3, 44.65e3)}}},
    {"led_current_with_supply_tolerance",
     "TabSheet29",
     "Image17",
     2,
     "I z V1, V2, R",
     {{"Edit4", "12"}, {"Edit3", "2"}, {"Edit5", "470"}},
     {{"Edit4", 2}},
     {{"Edit2", 10 / 470.0, (12 * 0.98 - 2) / (470 * 1.05), (12 * 1.02 - 2) / (470 * 0.95)}}},
    {"lm317_output",
     "TabSheet22",
     "Image34",
     1,
     "Vo z R1, R2",
     {{"Edit27", "240"}, {"Edit28", "720"}},
     {},
     {{"Edit29", 1.25 * (1 + 720 / 240.0), 1.25 * (1 + 720 * 0.95 / (240 * 1.05)),
       1.25 * (1 + 720 * 1.05 / (240 * 0.95))}}},
};

// The real window, used as a user would.
class SpreadWindowTest : public ::testing::Test {
protected:
    SpreadWindowTest() : window_(createMainWindow(services_)) {}

    void TearDown() override {
        for (const auto& box : services_.boxes) ADD_FAILURE() << "message box: " << box.text;
    }

    // The setup of the page on SHEET once the user has typed TEXT into CONTROL.
    SpreadSetup setupAfterTyping(const char* sheet, const char* control, const char* text) {
        const TabSheet& page = window_->sheet(sheet);
        EXPECT_EQ(typeIntoPage(*window_, page, control, text), "");
        return spreadSetup(*window_, page);
    }

    ScriptedServices services_;
    std::unique_ptr<Form1> window_;
};

class PageSpreads : public SpreadWindowTest,
                    public ::testing::WithParamInterface<PageSpreadCase> {};

TEST_P(PageSpreads, MatchTheCircuitAtTheCornersOfItsTolerances) {
    const PageSpreadCase& c = GetParam();
    const TabSheet& sheet = window_->sheet(c.sheet);
    for (int i = 0; i < c.clicks; ++i) ASSERT_TRUE(user::click(*window_->find(c.selector)));
    for (const auto& [control, text] : c.typed)
        ASSERT_EQ(typeIntoPage(*window_, sheet, control, text), "") << control;

    SpreadSetup setup = spreadSetup(*window_, sheet);
    ASSERT_TRUE(setup.usable()) << setup.error;
    EXPECT_EQ(setup.calculation.modes[setup.mode].name, c.mode);
    for (SpreadInput& input : setup.inputs)
        if (const auto found = c.tolerances.find(input.control); found != c.tolerances.end())
            input.tolerancePercent = found->second;

    const SpreadResult spread =
        workbench::spread(setup.calculation, setup.mode, setup.inputs, setup.fixed);
    ASSERT_EQ(spread.error, "");
    EXPECT_EQ(spread.failedEvaluations, 0u);
    EXPECT_FALSE(spread.inputsLimited);
    ASSERT_EQ(spread.results.size(), c.expected.size());
    for (const ExpectedSpread& expected : c.expected) {
        SCOPED_TRACE(expected.control);
        const ResultSpread* result = resultNamed(spread, expected.control);
        ASSERT_NE(result, nullptr);
        expectClose(result->nominal, expected.nominal, "nominal");
        expectClose(result->minimum, expected.minimum, "minimum");
        expectClose(result->maximum, expected.maximum, "maximum");
        expectClose(result->downPercent,
                    (expected.minimum - expected.nominal) / expected.nominal * 100, "down");
        expectClose(result->upPercent,
                    (expected.maximum - expected.nominal) / expected.nominal * 100, "up");
        EXPECT_FALSE(result->interiorExtreme);
    }
}

INSTANTIATE_TEST_SUITE_P(Workbench, PageSpreads, ::testing::ValuesIn(kPageCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The inputs read from the window: the fields the mode does not compute, in
// SI units by the field's scale, with the usual part tolerances.
TEST_F(SpreadWindowTest, ReadsTheShownModesInputsInSiUnits) {
    const SpreadSetup setup = setupAfterTyping("TabSheet8", "Edit24", "0,47");
    ASSERT_TRUE(setup.usable()) << setup.error;
    std::string read;
    for (const SpreadInput& input : setup.inputs)
        read += input.label + "=" + std::to_string(input.nominal) + "±" +
                std::to_string(int(input.tolerancePercent)) + " ";
    EXPECT_EQ(read, "RA=1000.000000±5 RB=2200.000000±5 C=0.000000±10 ");
    EXPECT_NEAR(setup.inputs.at(2).nominal, 0.47e-6, 1e-18);
}

TEST_F(SpreadWindowTest, SaysWhyWhenAnInputIsNoNumber) {
    const SpreadSetup setup = setupAfterTyping("TabSheet22", "Edit27", "24O");
    EXPECT_FALSE(setup.usable());
    EXPECT_NE(setup.error.find("R1"), std::string::npos) << setup.error;
    EXPECT_NE(setup.error.find("24O"), std::string::npos) << setup.error;
}

TEST_F(SpreadWindowTest, SaysWhyWhenThePageHasNoCalculation) {
    const SpreadSetup setup = spreadSetup(*window_, window_->sheet("TabSheet10"));
    EXPECT_FALSE(setup.usable());
    EXPECT_NE(setup.error.find("Outputs"), std::string::npos) << setup.error;
}

TEST(SpreadDefaults, ArePartTolerances) {
    EXPECT_EQ(defaultTolerancePercent(Quantity::Resistance), 5);
    EXPECT_EQ(defaultTolerancePercent(Quantity::Capacitance), 10);
    EXPECT_EQ(defaultTolerancePercent(Quantity::Inductance), 10);
    EXPECT_EQ(defaultTolerancePercent(Quantity::Voltage), 0);
    EXPECT_EQ(defaultTolerancePercent(Quantity::Count), 0);
}

// --- made-up calculations ----------------------------------------------------

std::string inputName(std::size_t i) {
    std::string name = "x";
    name += std::to_string(i);
    return name;
}

// A calculation of inputs x0, x1, … (plain numbers) giving y.
PageCalculation madeUp(std::size_t inputs, std::function<Real(const std::vector<Real>&)> f) {
    PageCalculation calculation;
    for (std::size_t i = 0; i < inputs; ++i)
        calculation.fields.push_back(
            {inputName(i), FieldRole::Input, Quantity::Dimensionless, "", 1, "x"});
    calculation.fields.push_back({"y", FieldRole::Result, Quantity::Dimensionless, "", 1, "y"});
    calculation.modes = {{"y", {"y"}}};
    calculation.evaluate = [inputs, f](const FieldValues& in, std::size_t) {
        std::vector<Real> x;
        for (std::size_t i = 0; i < inputs; ++i) x.push_back(in.number(inputName(i)));
        FieldValues out;
        out.numbers["y"] = f(x).value();
        return out;
    };
    return calculation;
}

std::vector<SpreadInput> madeUpInputs(const std::vector<std::pair<double, double>>& values) {
    std::vector<SpreadInput> inputs;
    for (std::size_t i = 0; i < values.size(); ++i)
        inputs.push_back(
            {inputName(i), "x", Quantity::Dimensionless, "", 1, values[i].first, values[i].second});
    return inputs;
}

struct MadeUpCase {
    const char* name;
    std::function<Real(const std::vector<Real>&)> f;
    std::vector<std::pair<double, double>> inputs;  // nominal, tolerance %
    double minimum, maximum;
    bool interior;
};

void PrintTo(const MadeUpCase& c, std::ostream* out) { *out << c.name; }

class MadeUpSpreads : public ::testing::TestWithParam<MadeUpCase> {};

TEST_P(MadeUpSpreads, FindTheExtremesWhereverTheyLie) {
    const MadeUpCase& c = GetParam();
    const SpreadResult spread =
        workbench::spread(madeUp(c.inputs.size(), c.f), 0, madeUpInputs(c.inputs));
    ASSERT_EQ(spread.error, "");
    ASSERT_EQ(spread.results.size(), 1u);
    const ResultSpread& y = spread.results[0];
    EXPECT_NEAR(y.minimum, c.minimum, 1e-9);
    EXPECT_NEAR(y.maximum, c.maximum, 1e-9);
    EXPECT_EQ(y.interiorExtreme, c.interior);
    EXPECT_EQ(spread.failedEvaluations, 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Workbench, MadeUpSpreads,
    ::testing::Values(MadeUpCase{"valley_at_nominal",
                                 [](const auto& x) { return (x[0] - 1) * (x[0] - 1); },
                                 {{1, 10}},
                                 0,
                                 0.1 * 0.1,
                                 true},
                      // The extremes inside lie between the points sampled along the lines.
                      MadeUpCase{"valley",
                                 [](const auto& x) { return (x[0] - 1.01) * (x[0] - 1.01); },
                                 {{1, 10}},
                                 0,
                                 0.11 * 0.11,
                                 true},
                      MadeUpCase{
                          "peak",
                          [](const auto& x) { return Real(0) - (x[0] - 0.97) * (x[0] - 0.97); },
                          {{1, 10}},
                          -0.13 * 0.13,
                          0,
                          true},
                      // The valley's bottom off the nominal point, seen only along edges
                      // and lines: x0 (x1 - 1,05)² has its minimum 0 at x1 = 1,05.
                      MadeUpCase{"valley_off_centre",
                                 [](const auto& x) { return x[0] * (x[1] - 1.05) * (x[1] - 1.05); },
                                 {{2, 50}, {1, 10}},
                                 0,
                                 3 * 0.15 * 0.15,
                                 true},
                      MadeUpCase{"bowl_in_two_inputs",
                                 [](const auto& x) {
                                     return (x[0] - 1.02) * (x[0] - 1.02) +
                                            (x[1] - 1.97) * (x[1] - 1.97);
                                 },
                                 {{1, 10}, {2, 10}},
                                 0,
                                 0.12 * 0.12 + 0.23 * 0.23,
                                 true},
                      MadeUpCase{"saddle_of_a_product",
                                 [](const auto& x) { return x[0] * x[1]; },
                                 {{-1, 10}, {2, 10}},
                                 -1.1 * 2.2,
                                 -0.9 * 1.8,
                                 false},
                      MadeUpCase{"exact_input_stays",
                                 [](const auto& x) { return x[0] + x[1]; },
                                 {{1, 0}, {2, 10}},
                                 2.8,
                                 3.2,
                                 false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MadeUpSpreadsFailing, SkipAndCountThePointsWhereTheCalculationFails) {
    // 1 / (x - 0,9) divides by zero at the low end of x = 1 ± 10 %.
    const SpreadResult spread = workbench::spread(
        madeUp(1, [](const auto& x) { return 1 / (x[0] - 0.9); }), 0, madeUpInputs({{1, 10}}));
    ASSERT_EQ(spread.error, "");
    EXPECT_GE(spread.failedEvaluations, 1u);
    EXPECT_LT(spread.failedEvaluations, spread.evaluations);
    const ResultSpread& y = spread.results.at(0);
    EXPECT_NEAR(y.minimum, 5, 1e-9);
    EXPECT_GE(y.maximum, 10);
}

TEST(MadeUpSpreadsFailing, SayWhyWhenTheNominalPointFails) {
    const SpreadResult spread = workbench::spread(
        madeUp(1, [](const auto& x) { return 1 / (x[0] - 1); }), 0, madeUpInputs({{1, 10}}));
    EXPECT_NE(spread.error.find("Floating point division by zero"), std::string::npos)
        << spread.error;
    EXPECT_TRUE(spread.results.empty());
}

TEST(MadeUpSpreadsLimited, VaryTheWidestTolerancesOnly) {
    // Fourteen inputs of 1 with tolerances 1 % … 14 %: the sum varies by the
    // twelve widest, 3 % … 14 %.
    std::vector<std::pair<double, double>> values;
    for (int i = 0; i < 14; ++i) values.push_back({1, i + 1.0});
    const SpreadResult spread = workbench::spread(madeUp(14,
                                                         [](const auto& x) {
                                                             Real sum = 0;
                                                             for (Real v : x) sum += v;
                                                             return sum;
                                                         }),
                                                  0, madeUpInputs(values));
    EXPECT_TRUE(spread.inputsLimited);
    const ResultSpread& y = spread.results.at(0);
    EXPECT_NEAR(y.minimum, 12.98, 1e-9);
    EXPECT_NEAR(y.maximum, 15.02, 1e-9);
}

// --- every page --------------------------------------------------------------

// At the start-up values, with the usual tolerances and with every numeric
// input ±1 % on top of them.
TEST(EveryPageSpread, GivesBoundsAroundTheNominalValues) {
    ScriptedServices services;
    const auto window = createMainWindow(services);
    const auto& table = pageTable();
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (!window->pages()[i]->describe()) continue;
        SCOPED_TRACE(table[i].sheet);
        SpreadSetup setup = spreadSetup(*window, window->sheet(table[i].sheet));
        // Every calculator page starts with values it can use.
        ASSERT_TRUE(setup.usable()) << setup.error;
        std::size_t numericResults = 0;
        for (const std::string& name : setup.calculation.modes[setup.mode].results)
            if (setup.calculation.field(name)->quantity != Quantity::Text) ++numericResults;
        for (int round = 0; round < 2; ++round) {
            const SpreadResult spread =
                workbench::spread(setup.calculation, setup.mode, setup.inputs, setup.fixed);
            ASSERT_EQ(spread.error, "");
            EXPECT_EQ(spread.results.size(), numericResults);
            for (const ResultSpread& result : spread.results) {
                EXPECT_LE(result.minimum, result.nominal) << result.control;
                EXPECT_GE(result.maximum, result.nominal) << result.control;
            }
            for (SpreadInput& input : setup.inputs)
                if (input.tolerancePercent == 0) input.tolerancePercent = 1;
        }
    }
    for (const auto& box : services.boxes) ADD_FAILURE() << "message box: " << box.text;
}

}  // namespace
}  // namespace vt::workbench
