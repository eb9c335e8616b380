// The "7-seg" page (TabSheet20): the port codes of the digits 0–9 on a
// seven-segment display with decimal point, for either driving level, in
// binary, decimal or hexadecimal; the code of any character the user draws
// by clicking segments; and the bit-to-segment map, assigned by prompts.
#pragma once

#include <array>

#include "app/page.h"
#include "displaycodes/seg7_codes.h"

namespace vt {

class Seg7Page : public Page {
public:
    Seg7Page(Form& window, Control& sheet);

    // Start-up: the identity map, the table's headings and bit letters, then
    // the first calculation.
    void start();
    // The calculation, run by the format buttons, the segment clicks, the end
    // of an assignment and the hidden button; idle during an assignment.
    void But_seg7_Click();

private:
    void buildDrawnCode();
    void buildSegments();
    void buildBits();
    void buildCodeTable();

    // seg70MouseDown … seg77MouseDown: a press on the shape of `segment`.
    void segMouseDown(int segment);
    // Starts a new assignment, afresh even in the middle of one.
    void seg7_clear_Click();
    // seg7Box0Click … seg7Box7Click: the click of the box of `bit`.
    void seg7BoxClick(int bit);

    void showSegments(seg7::Pattern lit);
    seg7::Format format() const;

    seg7::BitMap segmentOfBit_ = seg7::identityMap();
    // The segment the next bit click assigns, while an assignment runs.
    int assigning_ = -1;
    seg7::Pattern drawn_ = seg7::digitPattern(1, false);

    std::array<Shape*, seg7::kSegments> segments_{};     // seg70 … seg77, a … dp
    std::array<CheckBox*, seg7::kSegments> bitBoxes_{};  // seg7Box0 … seg7Box7
    std::array<Label*, seg7::kSegments> bitNames_{};     // seg7Label0 … seg7Label7
    Label* prompt_ = nullptr;      // Label26, "bit/segment" or the current prompt
    Label* bitLetters_ = nullptr;  // Label29, the segment letter of each bit
    Edit* drawnCode_ = nullptr;    // Edit16, the code of the drawn character
    RadioButton* bin_ = nullptr;   // RadioButton1
    RadioButton* dec_ = nullptr;   // RadioButton2
    RadioButton* hex_ = nullptr;   // RadioButton3
    StringGrid* codes_ = nullptr;  // seg7_sg_, digit codes by level and point
};

}  // namespace vt
