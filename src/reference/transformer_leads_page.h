// The "Kod kolorowy trafo" page (TabSheet50): the insulation colours of a
// mains transformer's leads, explained and shown on a drawn transformer.
#pragma once

#include "app/page.h"

namespace vt {

class TransformerLeadsPage : public Page {
public:
    TransformerLeadsPage(Form& window, Control& sheet);

private:
    void leadName(int x, int y, int width, const char* colour, Alignment alignment);
};

}  // namespace vt
