// Every calculator page describes its fields and can be evaluated without its
// controls: the descriptions are checked against the window model (every
// edit field of a calculator page described exactly once, every description
// a real control of its page, modes that make sense), and each page's pure
// call, given the inputs the page shows, gives the results the page shows.
#include <gtest/gtest.h>

#include <algorithm>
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
#include "workbench/page_record.h"

namespace vt {
namespace {

using shown_text::shownPrecision;
using shown_text::trimmed;

// Pages with edit fields that are tools rather than calculators: the
// converter's fields are a delimiter, a column count and a grid name, and
// it computes no quantity from them.
// The seven-segment and LCD editors' one field is the code of the character
// drawn: the page writes it from the drawing, nothing is computed from it.
const std::set<std::string> kNotCalculators = {"TabSheet60", "TabSheet20", "TabSheet21"};

bool inside(const Control& control, const Control& ancestor) {
    for (const Control* c = &control; c; c = c->parent())
        if (c == &ancestor) return true;
    return false;
}

std::vector<Edit*> editsOn(const Form& form, const Control& sheet) {
    std::vector<Edit*> found;
    for (Control* c : form.controls())
        if (c->kind() == ControlKind::Edit && inside(*c, sheet))
            found.push_back(static_cast<Edit*>(c));
    return found;
}

struct DescribedPage {
    std::string sheet;
    std::string caption;
    PageCalculation calculation;
};

class PageFieldsTest : public ::testing::Test {
protected:
    void SetUp() override {
        form_ = createMainWindow(services_);
        const auto& table = pageTable();
        const auto& pages = form_->pages();
        ASSERT_EQ(table.size(), pages.size());
        for (std::size_t i = 0; i < pages.size(); ++i) {
            Control* sheet = form_->find(table[i].sheet);
            ASSERT_NE(sheet, nullptr) << table[i].sheet;
            std::optional<PageCalculation> calculation = pages[i]->describe();
            if (calculation) {
                described_.push_back({table[i].sheet, sheet->text(), std::move(*calculation)});
            } else if (!editsOn(*form_, *sheet).empty() &&
                       !kNotCalculators.contains(table[i].sheet)) {
                undescribed_.push_back(std::string(table[i].sheet) + " \"" + sheet->text() + "\"");
            }
        }
    }

    Control& sheetOf(const DescribedPage& page) { return *form_->find(page.sheet); }

    ScriptedServices services_;
    std::unique_ptr<Form1> form_;
    std::vector<DescribedPage> described_;
    std::vector<std::string> undescribed_;
};

TEST_F(PageFieldsTest, EveryCalculatorPageDescribesEachEditFieldOnce) {
    for (const std::string& page : undescribed_)
        ADD_FAILURE() << page << " has edit fields but no description";
    EXPECT_FALSE(described_.empty());

    std::size_t fields = 0;
    for (const DescribedPage& page : described_) {
        SCOPED_TRACE(page.sheet + " \"" + page.caption + "\"");
        const PageCalculation& calculation = page.calculation;
        std::map<std::string, int> times;
        for (const FieldDescription& field : calculation.fields) {
            ++times[field.control];
            Control* control = form_->find(field.control);
            ASSERT_NE(control, nullptr) << field.control << " is no control";
            EXPECT_TRUE(inside(*control, sheetOf(page))) << field.control << " is not on its page";
            EXPECT_FALSE(field.label.empty()) << field.control << " has no label";
            EXPECT_TRUE(std::isfinite(field.scale) && field.scale > 0) << field.control;
        }
        for (Edit* edit : editsOn(*form_, sheetOf(page)))
            EXPECT_EQ(times[edit->name()], 1)
                << edit->name() << " described " << times[edit->name()] << " times";
        for (const auto& [name, count] : times) EXPECT_EQ(count, 1) << name << " described twice";
        fields += calculation.fields.size();

        ASSERT_FALSE(calculation.modes.empty());
        EXPECT_TRUE(calculation.evaluate) << "no calculation";
        for (std::size_t mode = 0; mode < calculation.modes.size(); ++mode) {
            EXPECT_FALSE(calculation.modes[mode].results.empty())
                << "mode " << mode << " computes nothing";
            for (const std::string& result : calculation.modes[mode].results) {
                const FieldDescription* field = calculation.field(result);
                ASSERT_NE(field, nullptr) << result << " is computed but not described";
                EXPECT_NE(field->role, FieldRole::Input) << result << " is an input, yet computed";
            }
        }
        for (const FieldDescription& field : calculation.fields) {
            std::size_t computedIn = 0;
            for (std::size_t mode = 0; mode < calculation.modes.size(); ++mode)
                computedIn += calculation.computes(mode, field.control);
            if (field.role == FieldRole::Result) {
                EXPECT_EQ(computedIn, calculation.modes.size())
                    << field.control << " is a result in every mode";
            }
            if (field.role == FieldRole::Switchable) {
                EXPECT_TRUE(computedIn > 0 && computedIn < calculation.modes.size())
                    << field.control << " is switchable, so computed in some modes only";
            }
        }
        EXPECT_TRUE(workbench::shownMode(*form_, page.calculation))
            << "no mode matches the read-only fields shown";
    }
    RecordProperty("described", std::to_string(described_.size()) + " pages, " +
                                    std::to_string(fields) + " fields");
}

TEST_F(PageFieldsTest, EveryPageEvaluatesToWhatItShows) {
    for (const DescribedPage& page : described_) {
        SCOPED_TRACE(page.sheet + " \"" + page.caption + "\"");
        const PageCalculation& calculation = page.calculation;
        const std::optional<std::size_t> mode = workbench::shownMode(*form_, page.calculation);
        ASSERT_TRUE(mode);

        // The page computed from its inputs as they stand: each input typed
        // again (the texts a page starts with need not be what it computes).
        FieldValues inputs;
        for (const FieldDescription& field : calculation.fields) {
            if (calculation.computes(*mode, field.control)) continue;
            if (field.isList()) {
                auto* grid = dynamic_cast<StringGrid*>(form_->find(field.control));
                ASSERT_NE(grid, nullptr) << field.control << " is a list but not a table";
                const int row = grid->fixedRows();
                const std::string text = grid->cell(field.column, row);
                ASSERT_TRUE(user::editCell(*grid, field.column, row, " " + text));
                ASSERT_TRUE(user::editCell(*grid, field.column, row, text));
                continue;
            }
            auto* edit = dynamic_cast<Edit*>(form_->find(field.control));
            if (!edit) continue;
            const std::string text = edit->text();
            ASSERT_TRUE(user::type(*edit, " " + text));
            ASSERT_TRUE(user::type(*edit, text));
        }
        for (const FieldDescription& field : calculation.fields) {
            if (calculation.computes(*mode, field.control)) continue;
            if (field.isList()) {
                const auto& grid = static_cast<const StringGrid&>(*form_->find(field.control));
                std::vector<double>& values = inputs.lists[field.control];
                for (int row = grid.fixedRows(); row < grid.rowCount(); ++row)
                    values.push_back(StrToFloat(grid.cell(field.column, row)) * field.scale);
                continue;
            }
            const std::string text = form_->find(field.control)->text();
            if (field.quantity == Quantity::Text)
                inputs.texts[field.control] = text;
            else
                inputs.numbers[field.control] = StrToFloat(text) * field.scale;
        }

        FieldValues results;
        ASSERT_NO_THROW(results = calculation.evaluate(inputs, *mode));
        for (const std::string& name : calculation.modes[*mode].results) {
            const FieldDescription& field = *calculation.field(name);
            const std::string shown = form_->find(name)->text();
            SCOPED_TRACE(name + " shows \"" + shown + "\"");
            if (field.quantity == Quantity::Text) {
                EXPECT_EQ(results.text(name), shown);
                continue;
            }
            const std::string shownText = trimmed(shown);
            double shownValue = 0;
            try {
                shownValue = StrToFloat(shownText);
            } catch (const Failure&) {
                ADD_FAILURE() << "a numeric result shows no number";
                continue;
            }
            const double computed = results.number(name) / field.scale;
            EXPECT_NEAR(computed, shownValue, shownPrecision(shownText, shownValue));
        }
    }
}

}  // namespace
}  // namespace vt
