#include "displaycodes/lcd_page.h"

#include <string>

#include "app/float_to_int.h"
#include "app/numtext.h"

namespace vt {

namespace {

constexpr const char* kSet = "1";
constexpr const char* kClear = "0";
constexpr const char* kBlankLine = "32, 32, 32, 32, 32, 32, 32, 32";
constexpr const char* kSymbols[lcd::kReadyMade] = {"σ", "±", "Ω", "μ", "π",
                                                   "Φ", "°", "²", "³", "½"};
constexpr int kOmega = 2;

// The last clicked pixel lives in the hidden column of the code grid.
constexpr int kLastCol = 1;
constexpr int kLastColRow = 0;
constexpr int kLastRowRow = 1;

constexpr int kCell = 16;
constexpr int kEditorLeft = 20;
constexpr int kEditorTop = 30;

}  // namespace

LcdPage::LcdPage(Form& window, Control& sheet) : Page(window, sheet) {
    heading(8, 2, "Znak LCD");

    buildEditor();
    buildTools();
    buildPreview();
    buildFooter();
}

// The pixel editor and, beside it, the code of each row.
void LcdPage::buildEditor() {
    editor_ = &add<StringGrid>("sglcd", {kEditorLeft, kEditorTop, lcd::kCols * (kCell + 1) + 1,
                                         lcd::kRows * (kCell + 1) + 1});
    editor_->setColCount(lcd::kCols);
    editor_->setRowCount(lcd::kRows);
    editor_->setFixedCols(0);
    editor_->setFixedRows(0);
    editor_->setDefaultColWidth(kCell);
    editor_->setDefaultRowHeight(kCell);
    editor_->setScrollBars(ScrollBars::None);
    editor_->setColor(clMoneyGreen);
    editor_->setCol(0);
    editor_->setRow(0);
    editor_->setCursor(Cursor::HandPoint);
    editor_->cellStyle = [this](int col, int row) {
        return pixelStyle(col, row, editor_->color(), false);
    };
    editor_->onCellMouseDown = [this](MouseButton button, int col, int row) {
        sglcdMouseDown(button, col, row);
    };
    editor_->onKeyDown = [this](GridKey) { sglcdKeyDown(); };

    codes_ = &add<StringGrid>("sglcd3",
                              {kEditorLeft + 96, kEditorTop, 41, lcd::kRows * (kCell + 1) + 1});
    codes_->setColCount(2);
    codes_->setRowCount(lcd::kRows);
    codes_->setFixedCols(1);
    codes_->setFixedRows(0);
    codes_->setColWidth(0, 38);
    codes_->setDefaultRowHeight(kCell);
    codes_->setScrollBars(ScrollBars::None);
    restyle(*codes_, FontChange().family("Courier New"));
}

// The HEX switch and the set-all and clear-all pictures.
void LcdPage::buildTools() {
    hex_ = &checkBox("CheckBoxLcd", {kEditorLeft + 150, kEditorTop, 50, 17}, "HEX", true);
    hex_->setHint("domyślnie: DEC");
    hex_->onClick = [this] { CheckBoxLcdClick(); };

    Image& setAll = picture("Image20", {kEditorLeft + 150, kEditorTop + 28, 24, 24},
                            "lcd_set_all.svg", "ustaw");
    setAll.setCursor(Cursor::HandPoint);
    setAll.onClick = [this] { Image20Click(); };
    Image& clearAll = picture("Image18", {kEditorLeft + 150, kEditorTop + 58, 24, 24},
                              "lcd_clear_all.svg", "kasuj");
    clearAll.setCursor(Cursor::HandPoint);
    clearAll.onClick = [this] { Image18Click(); };
}

// The preview at true size and the track bar of ready-made characters.
void LcdPage::buildPreview() {
    // The small preview: cells of 2 × 2 pixels with no lines between them, so
    // it shows the character at its true size; its texts stay unseen.
    pixels_ = &add<StringGrid>(
        "sglcd2", {kEditorLeft + 154, kEditorTop + 96, lcd::kCols * 2 + 2, lcd::kRows * 2 + 2});
    pixels_->setGridLineWidth(0);
    pixels_->setColCount(lcd::kCols);
    pixels_->setRowCount(lcd::kRows);
    pixels_->setFixedCols(0);
    pixels_->setFixedRows(0);
    pixels_->setDefaultColWidth(2);
    pixels_->setDefaultRowHeight(2);
    pixels_->setScrollBars(ScrollBars::None);
    pixels_->setColor(clMoneyGreen);
    pixels_->cellStyle = [this](int col, int row) {
        return pixelStyle(col, row, pixels_->color(), true);
    };

    readyMade_ = &add<TrackBar>("TrackBar3", {kEditorLeft + 210, kEditorTop - 4, 30, 146});
    readyMade_->setOrientation(Orientation::Vertical);
    readyMade_->setRange(0, lcd::kReadyMade - 1);
    readyMade_->setHint("znak");
    readyMade_->onChange = [this] { TrackBar3Change(); };
    for (int position = 0; position < lcd::kReadyMade; ++position)
        label({}, kEditorLeft + 242, kEditorTop - 2 + position * 14, kSymbols[position]);
}

// The code line, the mouse-button legend and the hidden decoding button.
void LcdPage::buildFooter() {
    line_ = &inputField("Editlcd", {kEditorLeft, kEditorTop + 146, 250, 21}, kBlankLine);

    Image& left =
        picture("Image173", {kEditorLeft, kEditorTop + 174, 25, 35}, "mouse_left.svg", "set");
    label({}, kEditorLeft + 30, kEditorTop + 184, "ustaw");
    Image& right = picture("Image174", {kEditorLeft + 100, kEditorTop + 174, 25, 35},
                           "mouse_right.svg", "clear");
    label({}, kEditorLeft + 130, kEditorTop + 184, "kasuj");
    left.setStretch(true);
    right.setStretch(true);

    hiddenButton("But_znakLCD", {kEditorLeft, kEditorTop + 250, 75, 25}).onClick = [this] {
        But_znakLCDClick();
    };
}

void LcdPage::start() {
    fill(lcd::Glyph{});
    for (int row = 0; row < lcd::kRows; ++row) codes_->setCell(0, row, "32");
    line_->setText(kBlankLine);
    codes_->setCell(kLastCol, kLastColRow, "0");
    codes_->setCell(kLastCol, kLastRowRow, "0");
    readyMade_->setPosition(kOmega);
}

// A set pixel black, a clear one money green, anything else the grid's own
// colour. The preview's texts take the cell's colour so that they stay unseen.
CellStyle LcdPage::pixelStyle(int col, int row, TColor otherwise, bool hideText) const {
    const std::string& text = pixels_->cell(col, row);
    const TColor background = text == kSet ? clBlack : text == kClear ? clMoneyGreen : otherwise;
    return CellStyle{background, hideText ? background : clWindowText, false};
}

void LcdPage::fill(const lcd::Glyph& glyph) {
    for (int row = 0; row < lcd::kRows; ++row)
        for (int col = 0; col < lcd::kCols; ++col)
            pixels_->setCell(
                col, row,
                glyph[static_cast<size_t>(row)][static_cast<size_t>(col)] ? kSet : kClear);
}

lcd::Glyph LcdPage::glyph() const {
    lcd::Glyph glyph{};
    for (int row = 0; row < lcd::kRows; ++row)
        for (int col = 0; col < lcd::kCols; ++col)
            glyph[static_cast<size_t>(row)][static_cast<size_t>(col)] =
                pixels_->cell(col, row) == kSet;
    return glyph;
}

void LcdPage::But_znakLCDClick() {
    const int lastCol = clampedInt<int>(StrToFloat(codes_->cell(kLastCol, kLastColRow)));
    const int lastRow = clampedInt<int>(StrToFloat(codes_->cell(kLastCol, kLastRowRow)));
    const lcd::Glyph pixels = glyph();
    const bool hex = hex_->checked();
    for (int row = 0; row < lcd::kRows; ++row)
        codes_->setCell(0, row, lcd::codeText(lcd::rowCode(pixels[static_cast<size_t>(row)]), hex));
    line_->setText(lcd::codeLine(pixels, hex));
    editor_->setCol(lastCol);
    editor_->setRow(lastRow);
    editor_->invalidate();
}

void LcdPage::sglcdMouseDown(MouseButton button, int col, int row) {
    codes_->setCell(kLastCol, kLastColRow, std::to_string(col));
    codes_->setCell(kLastCol, kLastRowRow, std::to_string(row));
    if (button == MouseButton::Left) pixels_->setCell(col, row, kSet);
    if (button == MouseButton::Right) pixels_->setCell(col, row, kClear);
    But_znakLCDClick();
}

void LcdPage::sglcdKeyDown() {
    const int col = editor_->col(), row = editor_->row();
    const bool set = pixels_->cell(col, row) == kSet;
    sglcdMouseDown(set ? MouseButton::Right : MouseButton::Left, col, row);
}

void LcdPage::TrackBar3Change() {
    fill(lcd::readyMade(readyMade_->position()));
    But_znakLCDClick();
}

void LcdPage::Image20Click() {
    lcd::Glyph all{};
    for (auto& row : all) row.fill(true);
    fill(all);
    But_znakLCDClick();
}

void LcdPage::Image18Click() {
    fill(lcd::Glyph{});
    But_znakLCDClick();
}

void LcdPage::CheckBoxLcdClick() { But_znakLCDClick(); }

}  // namespace vt
