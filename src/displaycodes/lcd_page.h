// The "Znak LCD" page (TabSheet21): a user-defined 5 × 8 character of a
// character LCD, drawn with the mouse or the keyboard or loaded from ten
// ready-made ones, and its eight row codes in decimal or hexadecimal, one
// line ready to copy.
#pragma once

#include "app/page.h"
#include "displaycodes/lcd_codes.h"

namespace vt {

class LcdPage : public Page {
public:
    LcdPage(Form& window, Control& sheet);

    // Start-up: a clear character, blank-row codes, the last clicked pixel at
    // the top left, then the slider to the "Ω", which loads and computes it.
    void start();
    // The calculation, run by every other handler and the hidden button.
    void But_znakLCDClick();

private:
    void buildEditor();
    void buildTools();
    void buildPreview();
    void buildFooter();

    // The left button sets the pixel, the right one clears it, the middle
    // one changes nothing; each recomputes.
    void sglcdMouseDown(MouseButton button, int col, int row);
    // Space or Enter toggles the pixel under the editor's cursor: the press of
    // the button that changes it (left on a clear pixel, right on a set one).
    void sglcdKeyDown();
    void TrackBar3Change();
    void Image20Click();  // set every pixel
    void Image18Click();  // clear every pixel
    void CheckBoxLcdClick();

    void fill(const lcd::Glyph& glyph);
    lcd::Glyph glyph() const;
    CellStyle pixelStyle(int col, int row, TColor otherwise, bool hideText) const;

    StringGrid* editor_ = nullptr;   // sglcd, the editing matrix
    StringGrid* pixels_ = nullptr;   // sglcd2, the pixel store, shown at true size
    StringGrid* codes_ = nullptr;    // sglcd3, row codes; hidden column 1: last clicked pixel
    Edit* line_ = nullptr;           // Editlcd, the eight codes in one line
    CheckBox* hex_ = nullptr;        // CheckBoxLcd
    TrackBar* readyMade_ = nullptr;  // TrackBar3, the ready-made characters
};

}  // namespace vt
