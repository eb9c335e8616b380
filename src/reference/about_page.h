// The legend and about page "..." (TabSheet37): the program's name, icon and
// version, the about text in the read-only box `lic`, and a legend of the
// calculator pages' conventions (the parameter selector, the highlighted
// result, the "!!!" marker). A hidden panel holds the master tables of the
// five searchable catalogues (catalog/).
#pragma once

#include "app/page.h"

namespace vt {

class AboutPage : public Page {
public:
    AboutPage(Form& window, Control& sheet);

    // Start-up step 1: replaces the box's placeholder with the about text.
    void But_licencjaClick();

private:
    RichEdit* about_ = nullptr;  // lic
};

}  // namespace vt
