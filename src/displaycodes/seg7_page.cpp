#include "displaycodes/seg7_page.h"

#include <string>

namespace vt {

namespace {

constexpr int kDigits = 10;
constexpr const char* kUnknown = "??";
constexpr const char* kIdleTitle = "bit/segment";

// The drawn display: segments as long ellipses around two square cells.
constexpr int kDisplayLeft = 40;
constexpr int kDisplayTop = 40;
constexpr int kBar = 46;    // length of a segment
constexpr int kThick = 12;  // thickness of a segment
constexpr int kGap = 3;

struct SegmentForm {
    const char* name;
    const char* letter;
    Rect bounds;
    int letterX, letterY;
};

constexpr int L = kDisplayLeft, T = kDisplayTop;
constexpr int kRight = L + kThick + kBar + 2 * kGap;  // left edge of b and c
constexpr int kMiddle = T + kThick + kBar + 2 * kGap;  // top of g

const SegmentForm kSegmentForms[seg7::kSegments] = {
    {"seg70", "a", {L + kThick + kGap, T, kBar, kThick}, L + kThick + kGap + kBar / 2 - 3, T - 16},
    {"seg71", "b", {kRight, T + kThick, kThick, kBar}, kRight + kThick + 4, T + kThick + kBar / 2 - 8},
    {"seg72", "c", {kRight, kMiddle + kThick, kThick, kBar}, kRight + kThick + 4, kMiddle + kThick + kBar / 2 - 8},
    {"seg73", "d", {L + kThick + kGap, 2 * kMiddle - T, kBar, kThick}, L + kThick + kGap + kBar / 2 - 3, 2 * kMiddle - T + kThick + 2},
    {"seg74", "e", {L, kMiddle + kThick, kThick, kBar}, L - 12, kMiddle + kThick + kBar / 2 - 8},
    {"seg75", "f", {L, T + kThick, kThick, kBar}, L - 12, T + kThick + kBar / 2 - 8},
    {"seg76", "g", {L + kThick + kGap, kMiddle, kBar, kThick}, L + kThick + kGap + kBar / 2 - 3, kMiddle - 16},
    {"seg77", "dp", {kRight + kThick + 8, 2 * kMiddle - T, kThick, kThick}, kRight + kThick + 4, 2 * kMiddle - T + kThick + 2},
};

// The code table: a fixed digit column, then high/low without the point and
// high/low with it.
constexpr int kColWidths[5] = {12, 65, 65, 63, 64};
constexpr const char* kHeadings[5] = {"Stan:", "High", "Low", "High", "Low"};
constexpr int kTableLeft = 250;
constexpr int kTableTop = 98;

}  // namespace

Seg7Page::Seg7Page(Form& window, Control& sheet) : Page(window, sheet) {
    heading(8, 2, "Wyświetlacz 7-segmentowy");

    for (int s = 0; s < seg7::kSegments; ++s) {
        const SegmentForm& form = kSegmentForms[s];
        Shape& shape = add<Shape>(form.name, form.bounds);
        shape.setShapeType(s == seg7::kPoint ? ShapeType::Circle : ShapeType::Ellipse);
        shape.setColor(clBtnFace);
        shape.setCursor(Cursor::HandPoint);
        shape.onMouseDown = [this, s](MouseButton, int, int) { segMouseDown(s); };
        segments_[static_cast<size_t>(s)] = &shape;
        label({}, form.letterX, form.letterY, form.letter);
    }
    showSegments(drawn_);

    bitLetters_ = &label("Label29", L - 4, 2 * kMiddle - T + 34, "*GFEDCBA",
                         "litery segmentów bitów 7 … 0");
    restyle(*bitLetters_, FontChange().family("Courier New"));
    label({}, L - 4, 2 * kMiddle - T + 58, "Dowolny znak:");
    drawnCode_ = &inputField("Edit16", {L - 4, 2 * kMiddle - T + 76, 90, 21}, "6");

    prompt_ = &label("Label26", 140, 26, kIdleTitle);
    prompt_->setWidth(150);
    for (int bit = seg7::kSegments - 1; bit >= 0; --bit) {
        const int top = 46 + (seg7::kSegments - 1 - bit) * 20;
        const std::string digit = std::to_string(bit);
        CheckBox& box = checkBox("seg7Box" + digit, {140, top, 34, 17}, digit, true);
        box.setEnabled(false);
        box.onClick = [this, bit] { seg7BoxClick(bit); };
        bitBoxes_[static_cast<size_t>(bit)] = &box;
        static constexpr const char* kFormNames[] = {"a", "b", "c", "d", "e", "f", "g", "dp"};
        bitNames_[static_cast<size_t>(bit)] = &label("seg7Label" + digit, 178, top + 1, kFormNames[bit]);
        bitNames_[static_cast<size_t>(bit)]->setWidth(36);
    }
    Image& clear = picture("seg7_clear_", {140, 210, 32, 32}, "seg7_clear.svg", "Kasowanie połączeń");
    clear.setCursor(Cursor::HandPoint);
    clear.onClick = [this] { seg7_clear_Click(); };

    bin_ = &add<RadioButton>("RadioButton1", {kTableLeft, 40, 50, 17});
    bin_->setText("BIN");
    bin_->setChecked(true);
    dec_ = &add<RadioButton>("RadioButton2", {kTableLeft + 60, 40, 50, 17});
    dec_->setText("DEC");
    hex_ = &add<RadioButton>("RadioButton3", {kTableLeft + 120, 40, 50, 17});
    hex_->setText("HEX");
    for (RadioButton* radio : {bin_, dec_, hex_}) radio->onClick = [this] { But_seg7_Click(); };

    Panel& plain = add<Panel>("Panel4", {kTableLeft + kColWidths[0] + 1, kTableTop - 20, 131, 19});
    plain.setText("Bez kropki");
    Panel& point = add<Panel>("Panel5", {kTableLeft + kColWidths[0] + 132, kTableTop - 20, 128, 19});
    point.setText("Z kropką");

    codes_ = &add<StringGrid>("seg7_sg_", {kTableLeft, kTableTop, 276, 172});
    codes_->setColCount(5);
    codes_->setRowCount(kDigits + 1);
    for (int col = 0; col < 5; ++col) codes_->setColWidth(col, kColWidths[col]);
    codes_->setDefaultRowHeight(15);
    codes_->setScrollBars(ScrollBars::None);
    codes_->setEditable(true);
    // The low-level columns stand out in white.
    codes_->cellStyle = [](int col, int) {
        return CellStyle{col == 2 || col == 4 ? clWhite : clBtnFace, clBlack, false};
    };

    Button& hidden = add<Button>("But_seg7_", {kTableLeft, 280, 75, 25});
    hidden.setText("But_seg7_");
    hidden.setVisible(false);
    hidden.onClick = [this] { But_seg7_Click(); };
}

void Seg7Page::start() {
    assigning_ = -1;
    segmentOfBit_ = seg7::identityMap();
    for (int digit = 0; digit < kDigits; ++digit) codes_->setCell(0, digit + 1, std::to_string(digit));
    for (int col = 0; col < 5; ++col) codes_->setCell(col, 0, kHeadings[col]);
    bitLetters_->setText("*GFEDCBA");
    But_seg7_Click();
}

seg7::Format Seg7Page::format() const {
    if (bin_->checked()) return seg7::Format::Bin;
    if (hex_->checked()) return seg7::Format::Hex;
    return seg7::Format::Dec;
}

void Seg7Page::showSegments(seg7::Pattern lit) {
    for (int s = 0; s < seg7::kSegments; ++s)
        segments_[static_cast<size_t>(s)]->setColor(lit & (1u << s) ? clLime : clBtnFace);
}

void Seg7Page::But_seg7_Click() {
    if (assigning_ >= 0) return;
    for (int bit = 0; bit < seg7::kSegments; ++bit)
        bitNames_[static_cast<size_t>(bit)]->setText(seg7::segmentName(segmentOfBit_[static_cast<size_t>(bit)]));
    const seg7::Format form = format();
    for (int digit = 0; digit < kDigits; ++digit) {
        const seg7::Pattern plain = seg7::digitPattern(digit, false);
        const seg7::Pattern pointed = seg7::digitPattern(digit, true);
        const int row = digit + 1;
        codes_->setCell(1, row, seg7::codeText(seg7::highLevelCode(plain, segmentOfBit_), form));
        codes_->setCell(2, row, seg7::codeText(seg7::lowLevelCode(plain, segmentOfBit_), form));
        codes_->setCell(3, row, seg7::codeText(seg7::highLevelCode(pointed, segmentOfBit_), form));
        codes_->setCell(4, row, seg7::codeText(seg7::lowLevelCode(pointed, segmentOfBit_), form));
    }
    drawnCode_->setText(seg7::codeText(seg7::highLevelCode(drawn_, segmentOfBit_), form));
    bitLetters_->setText(seg7::bitLetters(segmentOfBit_));
}

void Seg7Page::segMouseDown(int segment) {
    if (assigning_ < 0) {
        drawn_ ^= static_cast<seg7::Pattern>(1u << segment);
        showSegments(drawn_);
    }
    But_seg7_Click();
}

void Seg7Page::seg7_clear_Click() {
    // The step goes back to segment A first: unchecking the boxes below runs
    // their click handler, which must not assign anything.
    assigning_ = 0;
    for (CheckBox* box : bitBoxes_) {
        box->setChecked(false);
        box->setEnabled(true);
    }
    for (Label* name : bitNames_) name->setText(kUnknown);
    prompt_->setText(seg7::segmentPrompt(0));
    showSegments(0);
    segments_[0]->setColor(clYellow);
    drawn_ = seg7::digitPattern(1, false);
    for (int row = 1; row <= kDigits; ++row)
        for (int col = 1; col <= 4; ++col) codes_->setCell(col, row, kUnknown);
    drawnCode_->setText(kUnknown);
    bitLetters_->setText("--------");
}

void Seg7Page::seg7BoxClick(int bit) {
    CheckBox& box = *bitBoxes_[static_cast<size_t>(bit)];
    // Only the user's click that checks a free box assigns it.
    if (assigning_ < 0 || !box.checked() || !box.enabled()) return;
    box.setEnabled(false);
    segmentOfBit_[static_cast<size_t>(bit)] = assigning_;
    if (assigning_ < seg7::kPoint) {
        ++assigning_;
        showSegments(0);
        segments_[static_cast<size_t>(assigning_)]->setColor(clYellow);
        prompt_->setText(seg7::segmentPrompt(assigning_));
        return;
    }
    assigning_ = -1;
    showSegments(drawn_);
    prompt_->setText(kIdleTitle);
    But_seg7_Click();
}

}  // namespace vt
