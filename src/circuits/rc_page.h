// "Połączenie równ./szer. R/C" (TabSheet26): a one-column table of values and
// their equivalents in parallel and in series, read both as resistances and as
// capacitances (the parallel R and the series C share one formula, and so do
// the series R and the parallel C).
//
// The page describes nothing (describe() stays empty): it has no edit field,
// and its inputs are the grid's rows, any number of them, which no field
// description holds; the grid control has no text of its own to carry them.
#pragma once

#include <string>

#include "app/page.h"
#include "app/real.h"

namespace vt {

class RcPage : public Page {
public:
    RcPage(Form& window, Control& sheet);

    // Start-up: the first row number, the header text and the first value.
    void seedGrid();

private:
    void But_polaczenie_rkClick();
    void sgrkSetEditText(int col, int row, const std::string& text);
    void Btn_rk_dodajClick();
    void Btn_rk_usunClick();
    void renumberRows();
    Real valueAt(int row) const;

    StringGrid* values_ = nullptr;  // sgrk, the values (a row number, then R [Ω] or C)
    Label* parallelR_ = nullptr;    // Label95, R in parallel
    Label* parallelC_ = nullptr;    // Label272, C in parallel
    Label* seriesR_ = nullptr;      // Label269, R in series
    Label* seriesC_ = nullptr;      // Label276, C in series
    Label* marker_ = nullptr;       // Label275
};

}  // namespace vt
