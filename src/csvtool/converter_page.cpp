/*
 * Lays out the CSV converter's tab and carries out its row and column commands. The constructor
 * builds the controls in order and keeps pointers to the ones the handlers later read or update,
 * so the handlers rely on construction having run. The options panel stacks its settings and
 * buttons by a running y coordinate, with the edited table to its right and the generated code
 * filling the page below. Each reshaping handler first weighs the memory a grown table needs, then
 * runs the change through reshape, and only on success updates the counts shown, the column widths
 * and the status line.
 */
#include "csvtool/converter_page.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <new>
#include <stdexcept>

#include "app/float_to_int.h"
#include "app/grid_editing.h"
#include "app/numtext.h"
#include "controls/failure.h"
#include "csvtool/memory_budget.h"

namespace vt {

namespace {

// Enough for the generated text of a table of many thousand rows; the text
// area holds longer texts as well, this is only where it starts.
constexpr long long kTextCapacity = 4194176;

constexpr int kFileLineHeight = 17;
constexpr int kPanelHeight = 316;
constexpr int kOptionsWidth = 240;
constexpr int kTableWidth = 766;
constexpr int kRowHeight = 21;
constexpr int kFieldHeight = 20;
constexpr int kButtonHeight = 19;
constexpr int kMaxColumns = 1000;
constexpr int kLabelHeight = 13;

constexpr const char* kNoMemory = "!!! - za mało pamięci";

constexpr const char* kByRowsCaption = "sg->Rows[i]->DelimitedText = \"\\\"a bc\\\",abc\";";
constexpr const char* kByColumnsCaption = "sg->Cols[i]->DelimitedText = \"\\\"a bc\\\",abc\";";

}  // namespace

ConverterPage::ConverterPage(Form& window, Control& sheet) : Page(window, sheet) {
    const int width = sheet.bounds().width;
    const int height = sheet.bounds().height;

    buildFileLine(width);

    // The panel starts under the 17-pixel file line, and the code area starts where the panel's
    // 316 pixels end.
    Panel& panel = add<Panel>("Panel64", {0, kFileLineHeight, width, kPanelHeight});
    panel.setBevel(Bevel::None);
    Panel& options = addInside<Panel>(panel, "Panel66", {0, 0, kOptionsWidth, kPanelHeight});
    options.setBevel(Bevel::None);
    const int settingsBottom = buildSettings(options);
    // buildCommands continues from the height that buildSettings reached.
    buildCommands(options, settingsBottom);

    buildTables(panel);
    // Example: a page 600 pixels high leaves 600 - 333 = 267 pixels for the code.
    buildCode(width, height);
}

// The black line across the top naming the open file.
void ConverterPage::buildFileLine(int width) {
    fileLine_ = &add<Label>("Label501", {0, 0, width, kFileLineHeight});
    fileLine_->setAutoSize(false);
    fileLine_->setTransparent(false);
    fileLine_->setColor(clBlack);
    restyle(*fileLine_, FontChange().color(clWhite));
    fileLine_->setText("PLIK:");
}

// The status line, the delimiter, column count, grid name and the direction
// of the generated code; the height reached, for the buttons under them.
int ConverterPage::buildSettings(Panel& options) {
    // Word wrap lets a message longer than the 236-pixel width wrap within the label.
    status_ = &addInside<Label>(options, "Label494", {2, 2, kOptionsWidth - 4, 24});
    status_->setAutoSize(false);
    status_->setTransparent(false);
    status_->setWordWrap(true);
    status_->setColor(clMoneyGreen);
    status_->setText("OK");

    int y = 29;
    label(options, {}, 2, y + 3, "Delimiter:");
    delimiter_ = &inputField(options, "Edit78", {56, y, 24, kFieldHeight}, ",");
    label(options, {}, 96, y + 3, "Separator tekstu:");
    // Shows a fixed quote character; read-only and greyed to the button colour, so it cannot be
    // changed.
    Edit& quote = inputField(options, "Edit77", {190, y, 24, kFieldHeight}, "\"");
    quote.setColor(clBtnFace);
    quote.setReadOnly(true);

    y += kRowHeight + 1;
    label(options, {}, 2, y + 3, "Ilość kolumn:");
    columns_ = &inputField(options, "Edit76", {76, y, 40, kFieldHeight}, "10");
    // A number outside the arrows' 1 to 1000 range, or text that StrToInt fails on with a Failure,
    // leaves the arrows where they were.
    columns_->onChange = [this] {
        // The arrows step from the number the user typed, as the field's
        // buddy control would.
        try {
            const int typed = StrToInt(columns_->text());
            if (typed >= columnArrows_->min() && typed <= columnArrows_->max())
                columnArrows_->setPosition(typed);
        } catch (const Failure&) {}
    };
    columnArrows_ = &addInside<UpDown>(options, "UpDown2", {116, y, 16, kFieldHeight});
    columnArrows_->setRange(1, kMaxColumns);
    columnArrows_->setPosition(10);
    // Either arrow runs the same handler, which reads the arrows' new position.
    columnArrows_->onButton = [this](UpDownButton) { UpDown2Click(); };

    y += kRowHeight + 1;
    rowCount_ = &addInside<Label>(options, "Label492", {2, y, kOptionsWidth - 4, kLabelHeight});
    rowCount_->setText("Ilość wierszy: ---");

    y += 14;
    label(options, {}, 2, y + 3, "Nazwa StringGrida:");
    gridName_ = &inputField(options, "Edit79", {106, y, 130, kFieldHeight}, "sg");

    y += kRowHeight + 1;
    // Only the first radio button is kept, because the code direction is read from whether it is
    // checked.
    byRows_ =
        &radioButton(options, "RadioButton4", {2, y, kOptionsWidth - 4, 16}, kByRowsCaption, true);
    y += 16;
    radioButton(options, "RadioButton5", {2, y, kOptionsWidth - 4, 16}, kByColumnsCaption, false);
    // With the steps above, y ends at 125 for the buttons below.
    return y;
}

// The row and column buttons, the numbered commands and the character counts.
void ConverterPage::buildCommands(Panel& options, int y) {
    auto button = [&](const char* name, Rect bounds, const char* text,
                      void (ConverterPage::*handler)()) {
        Button& b = addInside<Button>(options, name, bounds);
        b.setText(text);
        b.onClick = [this, handler] { (this->*handler)(); };
    };
    // (240 - 6) / 2 = 117: two buttons 117 wide, with 2 pixels at each edge and between them, the
    // second ending at 238.
    constexpr int kHalf = (kOptionsWidth - 6) / 2;
    y += 18;
    button("Button1", {2, y, kHalf, kButtonHeight}, "wstaw kolumnę", &ConverterPage::Button1Click);
    button("Button2", {4 + kHalf, y, kHalf, kButtonHeight}, "usuń kolumnę",
           &ConverterPage::Button2Click);
    y += kButtonHeight + 1;
    button("Button3", {2, y, kHalf, kButtonHeight}, "wstaw wiersz", &ConverterPage::Button3Click);
    button("Button4", {4 + kHalf, y, kHalf, kButtonHeight}, "usuń wiersz",
           &ConverterPage::Button4Click);

    constexpr int kCommandWidth = 180;
    y += kButtonHeight + 3;
    button("But_open", {2, y, kCommandWidth, kButtonHeight}, "1. Otwórz plik z danymi CSV ",
           &ConverterPage::But_openClick);
    y += kButtonHeight + 1;
    button("konwersja_ukosnik", {2, y, kCommandWidth, kButtonHeight},
           "2. Konwersja                ", &ConverterPage::konwersja_ukosnikClick);
    y += kButtonHeight + 1;
    button("But_zapisz", {2, y, kCommandWidth, kButtonHeight}, "3. Zapisz do pliku          ",
           &ConverterPage::But_zapiszClick);
    y += kButtonHeight + 1;
    button("But_wyczysc", {2, y, kCommandWidth, kButtonHeight}, "4. Wyczyść                  ",
           &ConverterPage::But_wyczyscClick);
    y += kButtonHeight + 1;
    button("But_kopiuj", {2, y, kCommandWidth, kButtonHeight}, "Kopiuj do schowka",
           &ConverterPage::But_kopiujClick);
    // Starting from y = 125, the counts land at 287 and 300, so the second ends at 313, inside the
    // 316-pixel panel.
    y += kButtonHeight + 3;
    countBefore_ = &addInside<Label>(options, "Label495", {2, y, kOptionsWidth - 4, kLabelHeight});
    countBefore_->setText("Ilość znaków przed dod. \\ : ");
    countAfter_ =
        &addInside<Label>(options, "Label496", {2, y + 13, kOptionsWidth - 4, kLabelHeight});
    countAfter_->setText("Ilość znaków po dodaniu \\ : ");
}

// The edited table beside the options, and the hidden scratch grid.
void ConverterPage::buildTables(Panel& panel) {
    table_ = &addInside<StringGrid>(panel, "s", {kOptionsWidth, 0, kTableWidth, kPanelHeight});
    table_->setColCount(10);
    table_->setRowCount(5);
    table_->setFixedCols(0);
    // Row 0 is the fixed header row, so the selection starts at the first editable cell, column 0
    // row 1.
    table_->setFixedRows(1);
    table_->setDefaultColWidth(48);
    table_->setDefaultRowHeight(15);
    table_->setEditable(true);
    table_->setAlwaysShowEditor(true);
    table_->setCol(0);
    table_->setRow(1);

    // The scratch grid is never shown; But_wyczyscClick keeps its row count in step with the
    // table's.
    scratch_ = &addInside<StringGrid>(panel, "s2", {kOptionsWidth, 0, 100, 100});
    scratch_->setColCount(1);
    scratch_->setRowCount(5);
    scratch_->setFixedCols(0);
    scratch_->setFixedRows(0);
    scratch_->setVisible(false);
}

// The generated code under the panel, to the bottom of the page.
void ConverterPage::buildCode(int width, int height) {
    const int top = kFileLineHeight + kPanelHeight;
    code_ = &add<RichEdit>("RichEdit1", {0, top, width, height - top});
    code_->setWordWrap(false);
}

void ConverterPage::raiseTextCapacity() { code_->setMaxLength(kTextCapacity); }

void ConverterPage::fitColumnsAtStart() {
    // Example: the 766-pixel table with 10 columns gets (766 - 25) / 10 = 74 pixels per column;
    // fitColumns leaves 30 pixels instead, giving 73.
    table_->setDefaultColWidth((table_->bounds().width - 25) / table_->colCount());
}

void ConverterPage::fitColumns() {
    table_->setDefaultColWidth((table_->bounds().width - 30) / table_->colCount());
}

void ConverterPage::showColumnCount() {
    // The arrows take the table's count first, and the field then shows the arrows' position;
    // setting a different text runs the field's onChange, which puts the arrows at that same
    // number again.
    columnArrows_->setPosition(table_->colCount());
    columns_->setText(IntToStr(columnArrows_->position()));
}

void ConverterPage::showRowCount(std::size_t rows) {
    rowCount_->setText("Ilość wierszy: " + IntToStr(static_cast<std::int64_t>(rows)));
}

int ConverterPage::typedColumnCount() const {
    const double typed = std::trunc(StrToFloat(columns_->text()));
    // The negated comparison also rejects a NaN, which compares false with everything; 1000.9
    // truncates to 1000 and passes.
    if (!(typed <= kMaxColumns)) throw Failure("column count out of range");
    // Below one column, however far, is one column.
    return std::max(clampedInt<int>(typed), 1);
}

void ConverterPage::showProgress(const std::string& step, std::size_t done, std::size_t total) {
    // Example: reading reports 50 of 100, which arrives as 50 of 200 and shows 25%; filling at 50
    // of 100 arrives as 150 of 200, shown as 75%. A total of 0 shows 100%.
    const std::size_t percent = total ? done * 100 / total : 100;
    status_->setText(step + " - " + IntToStr(static_cast<std::int64_t>(percent)) + "%");
    // Lets the window keep responding during long steps, once per report.
    window().services().keepResponsive();
}

// ---- Row and column editing
//
// A table of a million rows can need gigabytes for one more column: each
// change first weighs the memory it needs, and a change that still runs out
// leaves the table as it was (the grid's changes are all-or-nothing).

bool ConverterPage::tableMayGrowTo(int rows, int cols) {
    // Weighs the extra bytes the grid would need for ROWS by COLS before any change is made.
    if (csv::fitsInMemory(table_->growthBytes(rows, cols))) return true;
    status_->setText(kNoMemory);
    return false;
}

template <class Change>
bool ConverterPage::reshape(Change&& change) {
    try {
        // Exceptions other than running out of memory or exceeding a length limit pass on to the
        // caller.
        change();
        return true;
    } catch (const std::bad_alloc&) {
    } catch (const std::length_error&) {}
    status_->setText(kNoMemory);
    return false;
}

void ConverterPage::UpDown2Click() {
    const BusyScope busy(window().services());  // a million rows move
    const int wanted = columnArrows_->position();
    // A failed check or change puts the arrows and the field back to the table's real count;
    // tableMayGrowTo or reshape has already set the status.
    if (!tableMayGrowTo(table_->rowCount(), wanted) ||
        !reshape([&] { table_->setColCount(wanted); })) {
        showColumnCount();  // the arrows and the field agree with the table again
        return;
    }
    columns_->setText(IntToStr(columnArrows_->position()));
    fitColumns();
    status_->setText("zmieniono ilość kolumn");
}

void ConverterPage::Button1Click() {
    const BusyScope busy(window().services());  // a million rows move
    if (!tableMayGrowTo(table_->rowCount(), table_->colCount() + 1) ||
        !reshape([&] { GridInsert(*table_, kInsertColumn); }))
        return;
    table_->setCol(table_->col() + 1);
    showColumnCount();
    status_->setText("wstawiono kolumnę");
    fitColumns();
    table_->setFocus();
}

void ConverterPage::Button2Click() {
    const BusyScope busy(window().services());  // a million rows move
    bool deleted = false;
    // Deleting only shrinks the table, so no memory check comes first; when GridDeleteColumn
    // reports nothing deleted, the only effect is that focus returns to the table.
    if (!reshape([&] { deleted = GridDeleteColumn(*table_, table_->col()); })) return;
    if (deleted) {
        showColumnCount();
        status_->setText("usunięto kolumnę");
        fitColumns();
    }
    table_->setFocus();
}

void ConverterPage::Button3Click() {
    const BusyScope busy(window().services());  // a million rows move
    // One more row is weighed against the current column count.
    if (!tableMayGrowTo(table_->rowCount() + 1, table_->colCount()) ||
        !reshape([&] { GridInsert(*table_, kInsertRow); }))
        return;
    table_->setRow(table_->row() + 1);
    showRowCount(static_cast<std::size_t>(table_->rowCount()));
    status_->setText("wstawiono wiersz");
    table_->setFocus();
}

void ConverterPage::Button4Click() {
    const BusyScope busy(window().services());  // a million rows move
    bool deleted = false;
    if (!reshape([&] { deleted = GridDeleteRow(*table_, table_->row()); })) return;
    if (deleted) {
        showRowCount(static_cast<std::size_t>(table_->rowCount()));
        status_->setText("usunięto wiersz");
    }
    table_->setFocus();
}

}  // namespace vt
