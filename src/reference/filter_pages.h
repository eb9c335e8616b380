// The five tabs of "Filtry" (TabSheet51, 53, 54, 55, 56): the ripple factor
// Γ of a smoothing filter feeding the load Robc, as a fraction beside the
// filter's schematic.
#pragma once

#include "app/page.h"

namespace vt {

// What one filter tab shows.
struct FilterSheet {
    const char* picture;    // assets/filter_*.svg
    const char* numerator;  // padded with blanks: its underline is the fraction bar
    const char* denominator;
    const char* units;
    const char* note;  // empty: none
};

class FilterPage : public Page {
protected:
    FilterPage(Form& window, Control& sheet, const FilterSheet& filter);
};

class CFilterPage : public FilterPage {
public:
    CFilterPage(Form& window, Control& sheet);
};

class LFilterPage : public FilterPage {
public:
    LFilterPage(Form& window, Control& sheet);
};

class LcFilterPage : public FilterPage {
public:
    LcFilterPage(Form& window, Control& sheet);
};

class ClcFilterPage : public FilterPage {
public:
    ClcFilterPage(Form& window, Control& sheet);
};

class CrcFilterPage : public FilterPage {
public:
    CrcFilterPage(Form& window, Control& sheet);
};

}  // namespace vt
