#include "displaycodes/seg7_page.h"

#include <string>

namespace vt {

namespace {

constexpr int kDigits = 10;
constexpr const char* kUnknown = "??";
constexpr const char* kIdleTitle = "bit/segment";

// The page is small: a row with the heading and the drawn character's code,
// then the drawn display at the left, the bit-to-segment boxes in one row
// (bit 7 first, as Label29 and a byte are written) and the number forms at the
// right, then the code table.
constexpr int kDisplayLeft = 3;
constexpr int kDisplayTop = 19;
constexpr int kBar = 16;   // length of a segment
constexpr int kThick = 5;  // thickness of a segment

struct SegmentForm {
    const char* name;
    Rect bounds;
};

constexpr int L = kDisplayLeft, T = kDisplayTop;
constexpr int kRight = L + kThick + kBar;       // left edge of b and c
constexpr int kMiddle = T + kThick + kBar - 2;  // top of g

const SegmentForm kSegmentForms[seg7::kSegments] = {
    {"seg70", {L + kThick, T, kBar, kThick}},
    {"seg71", {kRight, T + kThick - 2, kThick, kBar}},
    {"seg72", {kRight, kMiddle + kThick - 2, kThick, kBar}},
    {"seg73", {L + kThick, 2 * kMiddle - T, kBar, kThick}},
    {"seg74", {L, kMiddle + kThick - 2, kThick, kBar}},
    {"seg75", {L, T + kThick - 2, kThick, kBar}},
    {"seg76", {L + kThick, kMiddle, kBar, kThick}},
    {"seg77", {kRight + kThick + 3, 2 * kMiddle - T, kThick, kThick}},
};

constexpr int kBitsLeft = 40;
constexpr int kBitPitch = 24;
constexpr int kFormsLeft = 234;

// The code table: a fixed digit column, then high/low without the point and
// high/low with it. In the table's smaller font "Stan:" fits its column and
// "0b00000000" fits the others.
constexpr int kColWidths[5] = {27, 61, 61, 61, 61};
constexpr const char* kHeadings[5] = {"Stan:", "High", "Low", "High", "Low"};
constexpr int kTableLeft = 2;
constexpr int kTableTop = 80;

}  // namespace

Seg7Page::Seg7Page(Form& window, Control& sheet) : Page(window, sheet) {
    buildDrawnCode();
    buildSegments();
    buildBits();
    buildCodeTable();
}

// The heading, the drawn character's code and the number base it is shown in.
void Seg7Page::buildDrawnCode() {
    heading(4, 2, "Wyświetlacz 7-segmentowy");
    Label& drawnCaption = label({}, 150, 4, "Dowolny znak:");
    drawnCaption.setWidth(58);
    restyle(drawnCaption, FontChange().size(6));
    drawnCode_ = &inputField("Edit16", {208, 0, 70, 18}, "6");

    bin_ = &add<RadioButton>("RadioButton1", {kFormsLeft, 17, 46, 15});
    bin_->setText("BIN");
    bin_->setChecked(true);
    dec_ = &add<RadioButton>("RadioButton2", {kFormsLeft, 32, 46, 15});
    dec_->setText("DEC");
    hex_ = &add<RadioButton>("RadioButton3", {kFormsLeft, 47, 46, 15});
    hex_->setText("HEX");
    for (RadioButton* radio : {bin_, dec_, hex_}) {
        restyle(*radio, FontChange().size(7));
        radio->onClick = [this] { But_seg7_Click(); };
    }
}

// The seven segments and the point, each pressed to light or darken it.
void Seg7Page::buildSegments() {
    for (int s = 0; s < seg7::kSegments; ++s) {
        const SegmentForm& form = kSegmentForms[s];
        Shape& shape = add<Shape>(form.name, form.bounds);
        shape.setShapeType(s == seg7::kPoint ? ShapeType::Circle : ShapeType::Ellipse);
        shape.setColor(clBtnFace);
        shape.setCursor(Cursor::HandPoint);
        shape.onMouseDown = [this, s](MouseButton, int, int) { segMouseDown(s); };
        segments_[static_cast<size_t>(s)] = &shape;
    }
    showSegments(drawn_);
}

// The bit boxes over the segment names, with the prompt and the clear picture.
void Seg7Page::buildBits() {
    prompt_ = &label("Label26", kBitsLeft + 2, 18, kIdleTitle);
    prompt_->setWidth(120);
    restyle(*prompt_, FontChange().size(7));
    bitLetters_ = &label("Label29", 158, 19, "*GFEDCBA");
    restyle(*bitLetters_, FontChange().family("Courier New").size(7));
    Image& clear =
        picture("seg7_clear_", {213, 16, 18, 18}, "seg7_clear.svg", "Kasowanie połączeń");
    clear.setStretch(true);
    clear.setCursor(Cursor::HandPoint);
    clear.onClick = [this] { seg7_clear_Click(); };
    for (int bit = seg7::kSegments - 1; bit >= 0; --bit) {
        const int left = kBitsLeft + (seg7::kSegments - 1 - bit) * kBitPitch;
        const std::string digit = std::to_string(bit);
        CheckBox& box = checkBox("seg7Box" + digit, {left, 34, kBitPitch, 14}, digit, true);
        box.setEnabled(false);
        restyle(box, FontChange().size(6));
        box.onClick = [this, bit] { seg7BoxClick(bit); };
        bitBoxes_[static_cast<size_t>(bit)] = &box;
        static constexpr const char* kFormNames[] = {"a", "b", "c", "d", "e", "f", "g", "dp"};
        Label& name = label("seg7Label" + digit, left + 1, 49, kFormNames[bit]);
        name.setWidth(kBitPitch - 1);
        restyle(name, FontChange().size(6));
        bitNames_[static_cast<size_t>(bit)] = &name;
    }
}

// The table of digit codes under its two captions, and the hidden decoding button.
void Seg7Page::buildCodeTable() {
    const int plainLeft = kTableLeft + kColWidths[0] + 2;
    const int pointLeft = plainLeft + kColWidths[1] + kColWidths[2] + 2;
    Panel& plain = add<Panel>("Panel4", {plainLeft, kTableTop - 16, pointLeft - plainLeft, 16});
    plain.setText("Bez kropki");
    Panel& point =
        add<Panel>("Panel5", {pointLeft, kTableTop - 16, kColWidths[3] + kColWidths[4] + 2, 16});
    point.setText("Z kropką");

    codes_ = &add<StringGrid>("seg7_sg_", {kTableLeft, kTableTop, 279, 178});
    restyle(*codes_, FontChange().size(7));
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

    hiddenButton("But_seg7_", {kTableLeft, kTableTop, 75, 25}).onClick = [this] {
        But_seg7_Click();
    };
}

void Seg7Page::start() {
    assigning_ = -1;
    segmentOfBit_ = seg7::identityMap();
    for (int digit = 0; digit < kDigits; ++digit)
        codes_->setCell(0, digit + 1, std::to_string(digit));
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
        bitNames_[static_cast<size_t>(bit)]->setText(
            seg7::segmentName(segmentOfBit_[static_cast<size_t>(bit)]));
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
