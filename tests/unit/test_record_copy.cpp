// Ctrl+C on a catalogue's record grid copies the whole record, "title: value"
// a line, whatever cells are selected; every other grid leaves the copying to
// the view, which copies the selected block.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "controls/all.h"
#include "controls/grid_copy.h"
#include "controls/scripted_services.h"
#include "controls/user_events.h"
#include "window/form1.h"

namespace vt {
namespace {

class RecordCopy : public ::testing::Test {
protected:
    void SetUp() override {
        window_ = createMainWindow(services_);
        ASSERT_TRUE(services_.boxes.empty()) << services_.boxes[0].text;
    }
    StringGrid& grid(const std::string& name) { return window_->get<StringGrid>(name); }
    // Copies with the current cell at (col, row), as the user would.
    std::string copied(const std::string& name, int col, int row) {
        services_.clipboard = "untouched";
        EXPECT_TRUE(user::selectCell(grid(name), col, row)) << name;
        EXPECT_TRUE(user::gridCopy(grid(name))) << name;
        return services_.clipboard;
    }

    ScriptedServices services_;
    std::unique_ptr<Form1> window_;
};

struct RecordCase {
    const char* grid;
    const char* nameBox;
    int choice;
    const char* text;
};

class RecordCopyOf : public RecordCopy, public ::testing::WithParamInterface<RecordCase> {};

TEST_P(RecordCopyOf, WholeRecordFromAnyCell) {
    const RecordCase& c = GetParam();
    ASSERT_TRUE(user::choose(window_->get<ComboBox>(c.nameBox), c.choice));
    const int last = grid(c.grid).rowCount() - 1;
    EXPECT_EQ(copied(c.grid, 1, 1), c.text);
    EXPECT_EQ(copied(c.grid, 0, last), c.text);
    EXPECT_EQ(copied(c.grid, 1, last), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Catalogues, RecordCopyOf,
    ::testing::Values(RecordCase{"tr_mos2", "cbtr_mos", 0,
                                 "Typ: 2SK184\nRodzaj: JN\nObudowa: TO92\nRozkład końcówek: B2C\n"
                                 "VDSmax: 50V\nIdmax: 15mA\nTjmax[C]: 150\nPTOTmax: 200mWP\n"
                                 "VGS(OFF)/VGS(TH): 1.5Vmax\nIDSS/ID(ON): 0.6/14mA\nGFS: 4mSmin\n"
                                 "RDS(ON)max[Ohm]: -\nCISSmax: -\nCRSSmax: 3pF\nodp: -\nodp:  \n"},
                      // A blank value stays as it is: "VEBmax:  ".
                      RecordCase{
                          "tr_bip2", "cbtr_bip", 383,
                          "typ: BU2508AF\nPolaryzacja: NPN\nobudowa: SOT199\nrys_obudowy: A29\n"
                          "VCBmax: 1500V\nVCEmax: 700V\nVEBmax:  \nIcmax: 8A\nTjmax[C]: 150\n"
                          "PTOT: 45WO\nFTmax: -\nCOBmax: 90pF\nhfe: 4min\nprzy_IC: 4,5A\n"
                          "zamiennik: -\nzamiennik:  \n"},
                      RecordCase{"tr_sieciowe2", "cbtr_sieciowe", 179,
                                 "TYP: TS 90/8\nNapięcia/prądy: 2x9.6V-2x4.2A.\n"
                                 "Konstrukcja mechaniczna: CP 008-01\n"},
                      RecordCase{"tr_toroid2", "cbtr_toroid", 0,
                                 "Typ transformatora: TST 20/004\nNap. pierw. znam.: 220\n"
                                 "Nap. wtórne pod obc.: 2 x 12\nPrąd uzw. wtórnego: 2 x 0,83\n"},
                      RecordCase{"tr_glosn2", "cbtr_glosn", 0,
                                 "Typ transformatora: TGR 2-32\nTyp rdzenia: EI54/18\n"
                                 "Napięcie zasilania: 100 lub 120\nImpendancja obciążenia: 4\n"
                                 "Pasmo przenoszenia: 0,05 - 9,0\n"}));

// A row whose title the user cleared is left out; an edited value is copied
// as it stands.
TEST_F(RecordCopy, RowsWithoutTitleAreLeftOut) {
    StringGrid& record = grid("tr_toroid2");
    ASSERT_TRUE(user::editCell(record, 0, 2, ""));
    ASSERT_TRUE(user::editCell(record, 1, 3, "2 x 1"));
    EXPECT_EQ(copied("tr_toroid2", 1, 1),
              "Typ transformatora: TST 20/004\nNap. pierw. znam.: 220\n"
              "Prąd uzw. wtórnego: 2 x 1\n");
}

// Only the five record grids decide their copy; every other grid of the
// window keeps the view's block copy, and asking one to copy does nothing.
TEST_F(RecordCopy, OtherGridsKeepTheBlockCopy) {
    const std::set<std::string> records = {"tr_mos2", "tr_bip2", "tr_sieciowe2", "tr_toroid2",
                                           "tr_glosn2"};
    int grids = 0;
    for (Control* control : window_->controls()) {
        if (control->kind() != ControlKind::StringGrid) continue;
        ++grids;
        auto& other = static_cast<StringGrid&>(*control);
        EXPECT_EQ(bool(other.copyText), records.count(other.name()) == 1) << other.name();
    }
    EXPECT_GT(grids, static_cast<int>(records.size()));
    services_.clipboard = "untouched";
    EXPECT_FALSE(user::gridCopy(grid("diaki")));
    EXPECT_EQ(services_.clipboard, "untouched");
}

// A record grid the user cannot reach copies nothing.
TEST_F(RecordCopy, HiddenRecordCopiesNothing) {
    grid("tr_mos2").setVisible(false);
    services_.clipboard = "untouched";
    EXPECT_FALSE(user::gridCopy(grid("tr_mos2")));
    EXPECT_EQ(services_.clipboard, "untouched");
}

}  // namespace
}  // namespace vt
