// The "555 budowa" page (TabSheet36): the block diagram of the 555 timer,
// one picture filling the page.
#pragma once

#include "app/page.h"

namespace vt {

class Ic555InternalsPage : public Page {
public:
    Ic555InternalsPage(Form& window, Control& sheet);
};

}  // namespace vt
