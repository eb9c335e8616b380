// "Połączenie równ./szer. R/C" (TabSheet26): a one-column table of values and
// their equivalents in parallel and in series, read both as resistances and as
// capacitances (the parallel R and the series C share one formula, and so do
// the series R and the parallel C).
//
// Its one input is the table's value column, described as a list: every data
// row one value, as many as the user has entered.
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

    std::optional<PageCalculation> describe() const override;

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
