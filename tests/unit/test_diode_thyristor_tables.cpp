// The diode, diac, optotriac and triac tables as the start-up fill leaves them
// in the real window: their size, the quoted rows cell by cell, the type names
// in order, and the form of every value column.
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/grid_text.h"
#include "catalog/diode_table.h"
#include "catalog/thyristor_tables.h"
#include "controls/all.h"
#include "controls/scripted_services.h"
#include "controls/user_events.h"
#include "window/form1.h"

namespace vt {
namespace {

// The UTF-8 bytes of a no-break space, which the cell checks must tell apart from an ordinary
// blank.
const std::string kNbsp = "\xC2\xA0";

// Each test builds the real main window, so every table holds what the start-up fill put there.
class CatalogueTables : public ::testing::Test {
protected:
    void SetUp() override {
        window_ = createMainWindow(services_);
        // The message is built only when the assertion fails, that is, only when at least one box
        // exists, so boxes[0] is then valid.
        ASSERT_TRUE(services_.boxes.empty()) << services_.boxes[0].text;
    }
    StringGrid& grid(const std::string& name) { return window_->get<StringGrid>(name); }
    std::vector<std::string> row(const std::string& name, int r) { return grid(name).rowCells(r); }

    ScriptedServices services_;
    std::unique_ptr<Form1> window_;
};

using Cells = std::vector<std::string>;

// The diac table is a title row plus two parts; the optotriac table is a title row plus thirteen
// parts.
TEST_F(CatalogueTables, DiacAndOptotriacTablesHoldTheirRowsAndKeepTheirSize) {
    StringGrid& diacs = grid("diaki");
    ASSERT_EQ(diacs.colCount(), 5);
    ASSERT_EQ(diacs.rowCount(), 3);
    EXPECT_EQ(row("diaki", 0), (Cells{"typ", "opis", "VBO[V]", "Imax[A]", "obudowa"}));
    EXPECT_EQ(row("diaki", 1), (Cells{"DB3", "diak", "28-36", "2", "DO35"}));
    EXPECT_EQ(row("diaki", 2), (Cells{"DB4", "diak", "35-45", "2", "DO35"}));

    StringGrid& moc = grid("moc");
    ASSERT_EQ(moc.colCount(), 6);
    ASSERT_EQ(moc.rowCount(), 14);
    EXPECT_EQ(row("moc", 0), (Cells{"typ", "opis", "Ig[mA]", "U[V]", "If[mA]", "obudowa"}));
    // The optotriac rows differ only in type, the zero-crossing flag (which picks the
    // description), trigger current and voltage; the last two cells are the same for every part.
    const struct {
        const char* type;
        bool zeroCrossing;
        const char* trigger;
        const char* volts;
    } parts[] = {
        {"MOC3010M", false, "15", "250"}, {"MOC3011M", false, "10", "250"},
        {"MOC3012M", false, "5", "250"},  {"MOC3020M", false, "30", "400"},
        {"MOC3021M", false, "15", "400"}, {"MOC3022M", false, "10", "400"},
        {"MOC3023M", false, "5", "400"},  {"MOC3031M", true, "15", "250"},
        {"MOC3032M", true, "10", "250"},  {"MOC3033M", true, "5", "250"},
        {"MOC3041M", true, "15", "400"},  {"MOC3042M", true, "10", "400"},
        {"MOC3043M", true, "5", "400"},
    };
    // Starts at 1 to skip the title row.
    int r = 1;
    for (const auto& part : parts) {
        SCOPED_TRACE(part.type);
        EXPECT_EQ(row("moc", r++),
                  (Cells{part.type, part.zeroCrossing ? "optotriak zał. w zerze" : "optotriak",
                         part.trigger, part.volts, "60", "DIL6"}));
    }
}

// The triac table written out row by row: a column text that slipped by one
// value shows here as a wrong row.
TEST_F(CatalogueTables, TriacTableFilledByColumnsReadsRightRowByRow) {
    // 35 rows: the title plus the 34 listed below.
    StringGrid& triacs = grid("triak");
    ASSERT_EQ(triacs.colCount(), 6);
    ASSERT_EQ(triacs.rowCount(), 35);
    EXPECT_EQ(row("triak", 0),
              (Cells{"symbol", "nazwa", "V max[V]", "I max[A]", "obudowa", "i bramki[mA]"}));
    // '+' marks the descriptions that end in a no-break space.
    const char* rows[] = {
        "BT134W-600D Triak 600 1 SOT223 5",    "BT136-500 Triak 500 4 TO220 35",
        "BT136-600E Triak 600 4 TO220 35",     "BT136B-600 Triak 600 4 SOT404 35",
        "BT137-500 Triak 500 8 TO220 35",      "BT137B-600 Triak 600 8 SOT404 35",
        "BT138-600 Triak 600 12 TO220 35",     "BT138B-600 Triak 600 12 SOT404 35",
        "BT139-800C Triak 800 16 TO220 50",    "BTA06-600C Triak 600 6 TO220 50",
        "BTA08-600C Triak 600 12 TO220 50",    "BTA10-400B Triak+ 400 10 TO220IZ 50",
        "BTA10-600B Triak 600 10 TO220IZ 50",  "BTA10-600C Triak 600 10 TO220 50",
        "BTA12-400B Triak+ 400 12 TO220IZ 50", "BTA12-600B Triak 600 12 TO220IZ 50",
        "BTA12-600C Triak 600 12 TO220 50",    "BTA140-800C Triak 800 25 TO220 50",
        "BTA140B-600 Triak 600 25 SOT404 35",  "BTA16-600B Triak+ 600 16 TO220IZ 50",
        "BTA208-800B Triak 800 8 TO220 50",    "BTA212-600B Triak 600 12 TO220 50",
        "BTA212-800B Triak 800 12 TO220 50",   "BTA216-600B Triak 600 16 TO220 50",
        "BTA26-600 Triak 600 26 TOP3 50",      "BTA26-800 Triak+ 800 26 TOP3 50",
        "BTA41-600B Triak 600 40 TOP4 50",     "MAC97A8 Triak 600 0,6 TO92 5",
        "TIC206M Triak 600 1 TO220 5",         "TIC216M Triak+ 600 6 TO220 50",
        "TIC226M Triak 600 8 TO220 50",        "TIC236M Triak 600 12 TO220 50",
        "TIC246D Triak+ 400 16 TO220 50",      "TIC263M Triak+ 600 25 SOT93 50",
    };
    int r = 1;
    for (const char* text : rows) {
        // Splitting on a blank keeps a decimal comma such as "0,6" inside its cell, so each listed
        // text gives the six cells of its row.
        Cells expected = splitDelimited(text, ' ');
        // The '+' marker stands for the description followed by a no-break space.
        if (expected[1] == "Triak+") expected[1] = "Triak" + kNbsp;
        EXPECT_EQ(row("triak", r), expected) << "row " << r;
        ++r;
    }
    // Row 12's description ends in a no-break space and row 2's does not, so the two cells look
    // alike on screen but must differ.
    EXPECT_NE(triacs.cell(1, 12), triacs.cell(1, 2));  // BTA10-400B against BT136-500
}

// Each built-in row text, title included, must split with the default delimiter into exactly as
// many fields as its table has columns. The text counts match the grid row counts: 35 triac texts
// and 232 diode texts.
TEST(CatalogueTexts, EveryBuiltInTextHasOneFieldPerCell) {
    const struct {
        std::span<const std::string_view> texts;
        int fields;
    } tables[] = {
        {thyristors::diacRows(), thyristors::kDiacColumns},
        {thyristors::optotriacRows(), thyristors::kOptotriacColumns},
        {thyristors::triacRows(), thyristors::kTriacColumns},
        {diodes::rowTexts(), diodes::kColumns},
    };
    ASSERT_EQ(thyristors::triacRows().size(), 35u);
    ASSERT_EQ(diodes::rowTexts().size(), 232u);
    for (const auto& table : tables)
        for (std::string_view text : table.texts)
            EXPECT_EQ(splitDelimited(std::string(text)).size(), size_t(table.fields)) << text;
}

// The rows the catalogue must hold exactly as written.
TEST(CatalogueTexts, TellingDiodeRowsStandAsWritten) {
    // Copied into strings so that std::count can compare each text with a const char*.
    const std::vector<std::string> texts(diodes::rowTexts().begin(), diodes::rowTexts().end());
    // Rows with quoted commas, empty trailing fields, and a title whose quoted headers end in a
    // blank.
    const char* telling[] = {
        R"(symbol,nazwa,"V max[V]","I max[A]",obudowa,"t[ns] ","C[pF] ")",
        R"(1N4148,"Dioda przełączająca",75,0.15,DO35,4,)",
        R"(40CPQ100,"Dioda Schottky x 2, wspólna katoda",100,40,TO247,,)",
        R"(BB105G,"Dioda pojemnościowa",30,0.2,SOT23,,"1,8 – 18")",
        R"(BB505G,"Dioda pojemnościowa","35V, VHF",0.2,DO-35,,"1,8 – 18")",
        R"(BYP350-12K,"Dioda wysokonapięciowa",12kV,0.008,CB-326,10ms,)",
        R"(D63-300-12,"Dioda prostownicza dużej mocy",1200,300,,,)",
    };
    // The count must be exactly 1: each row is present and not repeated.
    for (const char* text : telling)
        EXPECT_EQ(std::count(texts.begin(), texts.end(), text), 1) << text;
}

// The diode table is a title row plus 231 diodes in 7 columns; two title cells keep their trailing
// blank.
TEST_F(CatalogueTables, DiodeTableHasItsNamesInOrderAndItsQuotedCells) {
    StringGrid& diodes = grid("diody");
    ASSERT_EQ(diodes.colCount(), 7);
    ASSERT_EQ(diodes.rowCount(), 232);
    EXPECT_EQ(row("diody", 0),
              (Cells{"symbol", "nazwa", "V max[V]", "I max[A]", "obudowa", "t[ns] ", "C[pF] "}));
    EXPECT_EQ(diodes.colWidth(1), -1);
    // The type of every data row, in row order starting at row 1; one type stands twice.
    const std::string names =
        "1N4001 1N4002 1N4003 1N4004 1N4005 1N4006 1N4007 1N4148 1N4151 1N4448 1N4934 1N4937 "
        "1N4947 1N5062 1N5399 1N5401 1N5402 1N5404 1N5408 1N5625GP 1N5711 1N5817 1N5818 1N5819 "
        "1N5820 1N5822 1N6263 1N914 2A07 40CPQ100 51HQ045 6A10 6A100 6A20 6A40 6A60 6A80 AAP153 "
        "BA159 BA482 BAL74 BAP794 BAP811 BAR74 BAS16 BAS19 BAS21 BAS216 BAS28 BAS29 BAS31 BAS32 "
        "BAS85 BAT17 BAT18 BAT41 BAT42 BAT43 BAT46 BAT48 BAT49 BAT54 BAT82 BAT83 BAT85 BAV103 "
        "BAV70 BAV99 BAW56 BAX12 BB104G BB105A BB105B BB105G BB109G BB112 BB132 BB134 BB204B "
        "BB505G BB545 BBY31 BBY39 BBY40 BBY62 BY133 BY203/20 BY228 BY229/600 BY299-DIV "
        "BY329/1000 BY329/1200 BY359/1500 BY398 BY399-DIV BY500/1000 BY527 BY550/400 BY550/600 "
        "BY713 BYM10-400 BYP350-12K BYP350-5K BYP671-200R BYP671-350R BYP680/50 BYP680/500 "
        "BYR29F/700 BYS11-90 BYS21-45 BYS21-90 BYS22-45 BYS26-45 BYT01-400 BYT13/1000 BYT56/600 "
        "BYV10/40 BYV26C BYV26E BYV27/150 BYV28/200 BYV29/500 BYV34/400 BYV42/200 BYV52PI/200 "
        "BYV72/200 BYV79/200 BYV95C BYV96E BYW29/200 BYW29E/150 BYW51-200 BYW56 BYX55/600 "
        "D22-10-01 D22-10-02 D22-10-06 D22-10-10 D22-10-12 D22-10-14 D22-10-16 D22-10R-01 "
        "D22-10R-06 D22-10R-08 D22-10R-10 D22-10R-12 D22-10R-14 D22-10R-16 D42-40-06-NO "
        "D42-40-06-RO D42-40-10-NO D42-40-10-RO D42-40-12-NO D42-40-12-RO D52-100-06-NO "
        "D52-100-06-RO D52-100-12-NO D52-100-12-RO D52-150-12-NO D52-150-12-RO "
        "D62-200-08-NO-ABA D62-200-08-RO-ABA D62-200-12-NO-ABA D62-200-12-RO-ABA "
        "D62-200-16-NO-ABA D62-200-16-RO-ABA D62-250-06-NO-ABA D62-250-06-RO-ABA "
        "D62-250-08-NO-ABA D62-250-08-RO-ABA D62-300-12-NO-ABA D62-300-12-RO-ABA D63-300-12 "
        "D66-200-04-NO-1BH D66-200-08-NO-1BH D71-300-12-NO-ACA D71-300-12-RO-ACA "
        "D71-450-12-RO-ACA D71-450-16-NO-ACA D73-800-04 D73-800-12 D95-1800-20 EGP20D EGP50D "
        "EGP50G KV1226 KYS3040 LL4001G LL4002G LL4003G LL4004G LL4005G LL4006G LL4007G LL4148 "
        "LL4448 MBR1540CT MBR1545CT MBR1560CT MBR20200CT MBR2045CT MBR2060CT MBR2535CT "
        "MBR2545CT MBR3045PT MBR4045PT MBR4060PT MR826 MUR115 MUR160 MUR1620CT MUR420 MUR460 "
        "P600A P600G P600K P600M RGP10J RGP15M RGP15M RGP30M SB360 SB560 SR540 STPS340S "
        "TMMBAT42 TMMBAT43 UF4004 UF4007 UF5404 UF5408";
    const Cells expected = splitDelimited(names, ' ');
    // Checks the name list itself: one name per data row, 231 in all.
    ASSERT_EQ(expected.size(), 231u);
    for (int r = 1; r < 232; ++r) EXPECT_EQ(diodes.cell(0, r), expected[size_t(r - 1)]) << r;

    // Empty fields show up in the grid as a single blank. For example, the text ending in ",4,"
    // leaves " " as its last cell, and the row with three empty fields leaves three.
    const std::map<std::string, Cells> quoted = {
        {"1N4148", {"1N4148", "Dioda przełączająca", "75", "0.15", "DO35", "4", " "}},
        {"40CPQ100",
         {"40CPQ100", "Dioda Schottky x 2, wspólna katoda", "100", "40", "TO247", " ", " "}},
        {"BB105G", {"BB105G", "Dioda pojemnościowa", "30", "0.2", "SOT23", " ", "1,8 – 18"}},
        {"BB505G", {"BB505G", "Dioda pojemnościowa", "35V, VHF", "0.2", "DO-35", " ", "1,8 – 18"}},
        {"BYP350-12K",
         {"BYP350-12K", "Dioda wysokonapięciowa", "12kV", "0.008", "CB-326", "10ms", " "}},
        {"D63-300-12",
         {"D63-300-12", "Dioda prostownicza dużej mocy", "1200", "300", " ", " ", " "}},
    };
    // Rows are found by their type, so this check does not depend on row numbers. The type listed
    // twice is not in the map.
    for (int r = 1; r < 232; ++r) {
        const auto it = quoted.find(diodes.cell(0, r));
        if (it != quoted.end()) {
            EXPECT_EQ(row("diody", r), it->second);
        }
    }
    // RGP15M stands twice, on neighbouring rows, with the same values.
    int rgp = 0;
    while (diodes.cell(0, rgp) != "RGP15M") ++rgp;
    EXPECT_EQ(row("diody", rgp), row("diody", rgp + 1));
}

TEST_F(CatalogueTables, DiodeDescriptionsComeInTheirNumbers) {
    std::map<std::string, int> count;
    // Counts column 1 over the 231 data rows. The expected counts sum to 231
    // (49+48+43+32+26+12+12+4+2+1+1+1), so every row is covered.
    for (int r = 1; r < 232; ++r) ++count[grid("diody").cell(1, r)];
    const std::map<std::string, int> expected = {
        {"Dioda prostownicza", 49},
        {"Dioda prostownicza dużej mocy", 48},
        {"Dioda prostownicza szybka", 43},
        {"Dioda Schottky", 32},
        {"Dioda przełączająca", 26},
        {"Dioda Schottky x 2, wspólna katoda", 12},
        {"Dioda pojemnościowa", 12},
        {"Dioda pojemnościowa x 2 common K", 4},
        {"Dioda wysokonapięciowa", 2},
        {"Dioda germanowa", 1},
        {"Dioda przełączająca (lawinowa)", 1},
        {"Dioda 2x30A", 1},
    };
    EXPECT_EQ(count, expected);
    EXPECT_EQ(grid("diody").cell(1, 70), "Dioda przełączająca (lawinowa)");  // BAX12
}

// Every value cell has the form of its column; "-" marks a value not known,
// a blank cell (" " or a no-break space) a field left empty.
TEST_F(CatalogueTables, DiodeValueColumnsHaveTheirForms) {
    const std::string nb = kNbsp;
    // regex_match must match the whole cell. Voltage is an integer, an integer with kV, "-" or the
    // one literal "35V, VHF". Current allows a decimal point or comma. Package is a blank, a
    // no-break space, DO9 with a no-break space on either side, or a code that starts with a
    // capital letter. Capacitance is a blank or a range "a – b".
    const std::regex voltage("[0-9]+|[0-9]+kV|-|35V, VHF");
    const std::regex current("[0-9]+([.,][0-9]+)?|-");
    const std::regex package(" |" + nb + "|DO9" + nb + "|" + nb + "DO9|[A-Z][A-Z0-9-]*[0-9A-Z]");
    const std::regex time(" |" + nb + "|[0-9]+|[0-9]+ms");
    const std::regex capacitance(" |[0-9]+(,[0-9]+)? – [0-9]+(,[0-9]+)?");
    StringGrid& diodes = grid("diody");
    for (int r = 1; r < 232; ++r) {
        SCOPED_TRACE(diodes.cell(0, r));
        EXPECT_TRUE(std::regex_match(diodes.cell(2, r), voltage)) << diodes.cell(2, r);
        EXPECT_TRUE(std::regex_match(diodes.cell(3, r), current)) << diodes.cell(3, r);
        EXPECT_TRUE(std::regex_match(diodes.cell(4, r), package)) << diodes.cell(4, r);
        EXPECT_TRUE(std::regex_match(diodes.cell(5, r), time)) << diodes.cell(5, r);
        EXPECT_TRUE(std::regex_match(diodes.cell(6, r), capacitance)) << diodes.cell(6, r);
    }
}

TEST_F(CatalogueTables, NoBreakSpaceCellsComeInTheirNumbers) {
    StringGrid& diodes = grid("diody");
    // Counted separately: rows holding any no-break space, cells that are only one, and package
    // cells that are DO9 with one.
    int rows = 0, blankLooking = 0, do9 = 0;
    for (int r = 1; r < 232; ++r) {
        bool any = false;
        for (int c = 0; c < 7; ++c) {
            const std::string& cell = diodes.cell(c, r);
            if (cell.find(kNbsp) == std::string::npos) continue;
            any = true;
            if (cell == kNbsp) {
                EXPECT_TRUE(c == 4 || c == 5) << "column " << c << " of row " << r;
                ++blankLooking;
            } else {
                EXPECT_EQ(c, 4);
                EXPECT_TRUE(cell == "DO9" + kNbsp || cell == kNbsp + "DO9") << cell;
                ++do9;
            }
        }
        // The bool adds 1 for a row holding at least one no-break space and 0 otherwise.
        rows += any;
    }
    EXPECT_EQ(rows, 57);
    EXPECT_EQ(blankLooking, 75);
    EXPECT_EQ(do9, 12);
}

// A power diode D<case>-<current>-<class>... is rated at its current and at
// its voltage class times 100 V.
TEST_F(CatalogueTables, PowerDiodesCarryTheRatingsTheirNamesGive) {
    StringGrid& diodes = grid("diody");
    // Group 1 is the current and group 2 the two-digit voltage class. Traced: "D22-10R-06" gives
    // current 10 and voltage 600, "D62-200-08-NO-ABA" gives 200 and 800.
    const std::regex name("D[0-9]+-([0-9]+)R?-([0-9]{2}).*");
    int checked = 0;
    for (int r = 1; r < 232; ++r) {
        std::smatch m;
        const std::string type = diodes.cell(0, r);
        if (!std::regex_match(type, m, name)) continue;
        EXPECT_EQ(diodes.cell(3, r), m[1].str()) << type;
        EXPECT_EQ(diodes.cell(2, r), std::to_string(std::stoi(m[2].str()) * 100)) << type;
        EXPECT_EQ(diodes.cell(1, r), "Dioda prostownicza dużej mocy") << type;
        ++checked;
    }
    // 48 matched rows, the same number as the rows described as power rectifiers in the
    // description count, so every row with that description carries a name of this form.
    EXPECT_EQ(checked, 48);
}

// The label shows column 1 of the current row. It follows a move made by the program, keeps its
// text when the tab is shown, and follows cell selection and a mouse click on row 8.
TEST_F(CatalogueTables, DescriptionLabelFollowsTheCurrentRow) {
    StringGrid& diodes = grid("diody");
    auto& description = window_->get<Label>("Label507");
    EXPECT_EQ(diodes.row(), 1);
    EXPECT_EQ(description.text(), "Dioda prostownicza");

    diodes.setRow(30);  // by the program: 40CPQ100
    EXPECT_EQ(description.text(), "Dioda Schottky x 2, wspólna katoda");
    // The user reaches the table once its tab is shown.
    ASSERT_TRUE(user::selectTab(window_->get<PageControl>("PageControl4"), 5));
    EXPECT_EQ(description.text(), "Dioda Schottky x 2, wspólna katoda");
    ASSERT_TRUE(user::selectCell(diodes, 0, 70));  // BAX12
    EXPECT_EQ(description.text(), "Dioda przełączająca (lawinowa)");
    ASSERT_TRUE(user::gridMouseDown(diodes, MouseButton::Left, 3, 8));  // 1N4148
    EXPECT_EQ(description.text(), "Dioda przełączająca");
    // The title row is no diode: the user cannot select it.
    EXPECT_FALSE(user::selectCell(diodes, 0, 0));
    EXPECT_EQ(description.text(), "Dioda przełączająca");
}

// The grid's own hook: once per real move of the current row, with the row.
TEST(CurrentRowHook, RunsOnEveryMoveOfTheCurrentRowOnly) {
    ScriptedServices services;
    Form form{"Form1", services};
    auto& grid = form.add<StringGrid>("sg", form, {0, 0, 100, 100});
    grid.setRowCount(10);
    std::vector<int> moves;
    grid.onCurrentRowChange = [&](int row) { moves.push_back(row); };
    // Traced: the first setRow(4) moves the row; the repeat and setCol do not. setRow(99) is
    // clamped to row 9 of 10. Selecting row 2 moves again, giving the moves 4, 9, 2.
    grid.setRow(4);
    grid.setRow(4);
    grid.setCol(2);
    grid.setRow(99);  // clamped to the last row
    ASSERT_TRUE(user::selectCell(grid, 1, 2));
    EXPECT_EQ(moves, (std::vector<int>{4, 9, 2}));
}

// The browse flag ties three things together: row selection, no editing and a vertical scroll bar.
// The diac and optotriac tables are editable and have no scroll bars.
TEST_F(CatalogueTables, TablesHaveTheirLook) {
    const struct {
        const char* name;
        bool browse;
        std::vector<int> widths;
    } tables[] = {
        {"diaki", false, {55, 55, 55, 55, 55}},
        {"moc", false, {66, 147, 49, 51, 53, 47}},
        {"triak", true, {76, 50, 53, 50, 54, 67}},
        {"diody", true, {94, -1, 66, 71, 57, 57, 55}},
    };
    for (const auto& table : tables) {
        SCOPED_TRACE(table.name);
        StringGrid& g = grid(table.name);
        EXPECT_EQ(g.fixedRows(), 1);
        EXPECT_EQ(g.fixedCols(), 0);
        EXPECT_EQ(g.color(), clBtnFace);
        EXPECT_EQ(g.defaultRowHeight(), 15);
        EXPECT_EQ(g.rowSelect(), table.browse);
        EXPECT_EQ(g.editable(), !table.browse);
        EXPECT_EQ(g.scrollBars(), table.browse ? ScrollBars::Vertical : ScrollBars::None);
        for (size_t c = 0; c < table.widths.size(); ++c)
            EXPECT_EQ(g.colWidth(int(c)), table.widths[c]) << "column " << c;
    }
}

}  // namespace
}  // namespace vt
