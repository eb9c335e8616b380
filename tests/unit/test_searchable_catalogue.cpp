// The lookup every searchable catalogue shares, on a small catalogue of its
// own: the fill of master table, name box and record grid through the scratch
// list, and the value column that follows the selected name.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "app/string_list.h"
#include "catalog/searchable_catalogue.h"
#include "controls/all.h"
#include "controls/scripted_services.h"
#include "controls/user_events.h"

namespace vt {
namespace {

using Cells = std::vector<std::string>;

constexpr std::array<std::string_view, 5> kRows = {
    R"(Typ,Rodzaj,"Rozkład końcówek",odp)", R"(2SK184,JN,B2C," ")",         R"(BDX10,NPN,TO3,)",
    R"(BDX10,NPN,T03,"MTW16N40E IRFP350")", R"("TS 90/8",,2x9.6V-2x4.2A.)",
};

class CatalogueTest : public ::testing::Test {
protected:
    CatalogueTest()
        : form_("Form1", services_),
          master_(form_.add<StringGrid>("tr_test", form_, {})),
          names_(form_.add<ComboBox>("cbtr_test", form_, {})),
          record_(form_.add<StringGrid>("tr_test2", form_, {})),
          catalogue_(master_, names_, record_, 4, kRows) {
        record_.setColCount(2);
        record_.setRowCount(4);
        names_.onChange = [this] { catalogue_.showSelected(); };
        scratch_.add("left over");
        catalogue_.fill(scratch_);
    }

    Cells column(int col) const {
        Cells cells;
        for (int row = 0; row < record_.rowCount(); ++row) cells.push_back(record_.cell(col, row));
        return cells;
    }

    ScriptedServices services_;
    Form form_;
    StringGrid& master_;
    ComboBox& names_;
    StringGrid& record_;
    SearchableCatalogue catalogue_;
    StringList scratch_;
};

TEST_F(CatalogueTest, FillShowsTheFirstComponentBesideTheTitles) {
    EXPECT_EQ(master_.colCount(), 4);
    EXPECT_EQ(master_.rowCount(), 5);
    EXPECT_EQ(master_.rowCells(4), (Cells{"TS 90/8", " ", "2x9.6V-2x4.2A.", ""}));
    EXPECT_EQ(names_.items(), (Cells{"2SK184", "BDX10", "BDX10", "TS 90/8"}));
    EXPECT_EQ(names_.itemIndex(), 0);
    EXPECT_EQ(names_.text(), "2SK184");
    EXPECT_TRUE(scratch_.empty());
    EXPECT_EQ(column(0), (Cells{"Typ", "Rodzaj", "Rozkład końcówek", "odp"}));
    EXPECT_EQ(column(1), (Cells{"2SK184", "JN", "B2C", " "}));
}

TEST_F(CatalogueTest, EachOfTwoEqualNamesShowsItsOwnRow) {
    ASSERT_TRUE(user::choose(names_, 1));
    EXPECT_EQ(column(1), (Cells{"BDX10", "NPN", "TO3", " "}));
    ASSERT_TRUE(user::choose(names_, 2));
    EXPECT_EQ(column(1), (Cells{"BDX10", "NPN", "T03", "MTW16N40E IRFP350"}));
    // The titles never change.
    EXPECT_EQ(column(0), (Cells{"Typ", "Rodzaj", "Rozkład końcówek", "odp"}));
}

TEST_F(CatalogueTest, TypingFollowsTheNameBox) {
    ASSERT_TRUE(user::typeKeys(names_, "ts"));
    EXPECT_EQ(names_.text(), "ts 90/8");
    // An empty last cell comes over as an empty line, which the grid keeps as " ".
    EXPECT_EQ(column(1), (Cells{"TS 90/8", " ", "2x9.6V-2x4.2A.", " "}));
    // No name begins so: the value column repeats the titles.
    ASSERT_TRUE(user::typeKeys(names_, "x"));
    EXPECT_EQ(names_.itemIndex(), -1);
    EXPECT_EQ(column(1), column(0));
    ASSERT_TRUE(user::typeKeys(names_, "\b"));
    EXPECT_EQ(names_.text(), "ts");
    EXPECT_EQ(column(1), column(0));
    ASSERT_TRUE(user::choose(names_, 0));
    EXPECT_EQ(column(1), (Cells{"2SK184", "JN", "B2C", " "}));
}

}  // namespace
}  // namespace vt
