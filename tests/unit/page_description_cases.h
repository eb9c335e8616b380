// Checking a page's description against one consistent set of its values:
// every mode, given the values of the fields it does not compute, must give
// back the values of the fields it computes. The values come from the
// circuit's or the part's equations worked out by hand, not from the page.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "app/page_fields.h"
#include "controls/scripted_services.h"
#include "window/form1.h"
#include "window/page_table.h"

namespace vt::testing_descriptions {

// A page (by its sheet) and its field values: numbers in SI units, texts for
// the Text fields.
struct ConsistentCase {
    std::string sheet;
    std::map<std::string, double> numbers;
    std::map<std::string, std::string> texts;
};

// A failing case names its page.
inline void PrintTo(const ConsistentCase& values, std::ostream* out) { *out << values.sheet; }

// The real window after its start-up, to describe its pages.
class DescribedWindow {
public:
    DescribedWindow() : form_(createMainWindow(services_)) { form_->FormCreate(); }

    Form1& form() { return *form_; }

    std::optional<PageCalculation> describe(const std::string& sheet) const {
        const auto& table = pageTable();
        for (std::size_t i = 0; i < table.size(); ++i)
            if (table[i].sheet == sheet) return form_->pages()[i]->describe();
        ADD_FAILURE() << sheet << " is no page";
        return std::nullopt;
    }

private:
    ScriptedServices services_;
    std::unique_ptr<Form1> form_;
};

inline void expectEveryModeGives(const PageCalculation& calculation, const ConsistentCase& values) {
    for (std::size_t mode = 0; mode < calculation.modes.size(); ++mode) {
        SCOPED_TRACE(calculation.modes[mode].name);
        FieldValues inputs;
        for (const FieldDescription& field : calculation.fields) {
            if (calculation.computes(mode, field.control)) continue;
            if (field.quantity == Quantity::Text)
                inputs.texts[field.control] = values.texts.at(field.control);
            else
                inputs.numbers[field.control] = values.numbers.at(field.control);
        }
        const FieldValues results = calculation.evaluate(inputs, mode);
        for (const std::string& name : calculation.modes[mode].results) {
            if (calculation.field(name)->quantity == Quantity::Text) {
                EXPECT_EQ(results.text(name), values.texts.at(name)) << name;
            } else {
                const double expected = values.numbers.at(name);
                EXPECT_NEAR(results.number(name), expected, 1e-9 * std::fabs(expected)) << name;
            }
        }
    }
}

// The page of `values`, described in a fresh window, against its case.
inline void expectPageGives(const ConsistentCase& values) {
    DescribedWindow window;
    const auto calculation = window.describe(values.sheet);
    ASSERT_TRUE(calculation);
    expectEveryModeGives(*calculation, values);
}

}  // namespace vt::testing_descriptions
