// The "Greka" page (TabSheet3): the Greek alphabet, capital and small letter
// with the Polish name of each, in two columns of twelve.
#pragma once

#include "app/page.h"

namespace vt {

class GreekPage : public Page {
public:
    GreekPage(Form& window, Control& sheet);
};

}  // namespace vt
