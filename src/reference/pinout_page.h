// The "555, 556" page (TabSheet38): the DIP-8 and DIP-14 pinouts of the 555
// and the dual 556, outlines drawn from rectangles with a pin-1 mark.
#pragma once

#include "app/page.h"

namespace vt {

class PinoutPage : public Page {
public:
    PinoutPage(Form& window, Control& sheet);

private:
    // A chip of `pinsPerSide` pins a side, its top edge at `top`. Left pins
    // are numbered top down, right pins bottom up; `left`/`right` hold the
    // pin labels in that order.
    void chip(int top, const char* name, const std::vector<const char*>& left,
              const std::vector<const char*>& right);
    Label& alignedLabel(int x, int y, int width, const char* text, Alignment alignment);
};

}  // namespace vt
