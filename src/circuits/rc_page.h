// "Połączenie równ./szer. R/C" (TabSheet26): a one-column table of values and
// their equivalents in parallel and in series, read both as resistances and as
// capacitances (the parallel R and the series C share one formula, and so do
// the series R and the parallel C).
#pragma once

#include <string>

#include "app/page.h"
#include "app/real.h"

namespace vt {

class RcPage : public Page {
public:
    RcPage(Form1& window, Control& sheet);

    // Start-up: the first row number, the header text and the first value.
    void seedGrid();

    void But_polaczenie_rkClick();
    void sgrkSetEditText(int col, int row, const std::string& text);
    void Btn_rk_dodajClick();
    void Btn_rk_usunClick();

private:
    void renumberRows();
    Real valueAt(int row) const;

    StringGrid* values_ = nullptr;    // sgrk
    Label* parallelR_ = nullptr;      // Label95
    Label* parallelC_ = nullptr;      // Label272
    Label* seriesR_ = nullptr;        // Label269
    Label* seriesC_ = nullptr;        // Label276
    Label* marker_ = nullptr;         // Label275
};

}  // namespace vt
