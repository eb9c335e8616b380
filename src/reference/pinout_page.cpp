/*
 * Draws the pinouts of the 555 and 556 from shapes and small labels. chip draws one package: a pin
 * stub and a label on each side for every row, then the body, the pin-1 dot and the name in its
 * middle.
 */
#include "reference/pinout_page.h"

namespace vt {

namespace {

constexpr int kBodyLeft = 84;
constexpr int kBodyWidth = 28;
constexpr int kPinPitch = 20;
constexpr int kPinLength = 6;
constexpr int kPinThickness = 5;
constexpr int kLabelGap = 2;
constexpr int kLeftLabelWidth = 76;
constexpr int kRightLabelWidth = 86;
constexpr int kTextHeight = 13;

}  // namespace

PinoutPage::PinoutPage(Form& window, Control& sheet) : Page(window, sheet) {
    // The packages start at y 14 and 126, so the 4-row 555 (80 high) ends above the 556.
    chip(14, "555", {"GND 1", "TRIGGER 2", "OUTPUT 3", "RESET 4"},
         {"5 CONTROL", "6 TRESHOLD", "7 DISCHARGE", "8 Vcc"});
    chip(126, "556",
         {"DISCHARGE A 1", "TRESHOLD A 2", "CONTROL A 3", "RESET A 4", "OUTPUT A 5", "TRIGGER A 6",
          "GND"},
         {"8 B TRIGGER", "9 B OUTPUT", "10 B RESET", "11 B CONTROL", "12 B TRESHOLD",
          "13 B DISCHARGE", "14 Vcc"});
}

// left and right must be the same length: the pin count is taken from left and also used to index
// right.
void PinoutPage::chip(int top, const char* name, const std::vector<const char*>& left,
                      const std::vector<const char*>& right) {
    const int pins = static_cast<int>(left.size());
    const int height = pins * kPinPitch;
    const int bodyRight = kBodyLeft + kBodyWidth;
    // Each pin sits in the middle of its pitch: with top 14, row 0 is at y 24 and row 3 at y 84.
    auto pinY = [&](int row) { return top + kPinPitch / 2 + row * kPinPitch; };

    for (int row = 0; row < pins; ++row) {
        const int y = pinY(row);
        // Each stub is 7 wide and overlaps the body by one pixel: the left stub covers x 78 to 84,
        // and the body starts at 84.
        add<Shape>({},
                   {kBodyLeft - kPinLength, y - kPinThickness / 2, kPinLength + 1, kPinThickness});
        add<Shape>({}, {bodyRight - 1, y - kPinThickness / 2, kPinLength + 1, kPinThickness});
        // Right-aligned so the text ends 2 pixels before the stub; with these constants it starts
        // at x 0.
        alignedLabel(kBodyLeft - kPinLength - kLabelGap - kLeftLabelWidth, y - kTextHeight / 2,
                     kLeftLabelWidth, left[row], Alignment::Right);
        alignedLabel(bodyRight + kPinLength + kLabelGap, y - kTextHeight / 2, kRightLabelWidth,
                     right[pins - 1 - row], Alignment::Left);
    }
    add<Shape>({}, {kBodyLeft, top, kBodyWidth, height});
    // Pin 1 is marked by a dot in its corner.
    Shape& dot = add<Shape>({}, {kBodyLeft + 4, top + 4, 5, 5});
    dot.setShapeType(ShapeType::Circle);
    dot.setColor(clBlack);
    // The name is centred across the body's width, with its 13-pixel text height centred on the
    // body's middle.
    restyle(alignedLabel(kBodyLeft, top + height / 2 - kTextHeight / 2, kBodyWidth, name,
                         Alignment::Center),
            FontChange().bold());
}

// Every pin label is a fixed box kTextHeight high in a 7-point font, aligned inside its given
// width.
Label& PinoutPage::alignedLabel(int x, int y, int width, const char* text, Alignment alignment) {
    Label& caption = fixedLabel({}, {x, y, width, kTextHeight}, text);
    caption.setAlignment(alignment);
    restyle(caption, FontChange().size(7));
    return caption;
}

}  // namespace vt
