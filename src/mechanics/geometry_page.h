// "Geometria" (TabSheet16): a formula sheet for plane figures and solids.
// Seven dimensions are typed once and every formula is evaluated from them
// at each change.
#pragma once

#include <array>

#include "app/page.h"

namespace vt {

class GeometryPage : public Page {
public:
    GeometryPage(Form& window, Control& sheet);

    // The seven dimensions in, the sixteen values out. Every dimension has
    // one meaning for all figures, so there is one mode.
    std::optional<PageCalculation> describe() const override;

    // The calculation, run by every field's change, the page's button and
    // the window's start-up.
    void But_geometriaClick();

private:
    // The figures' pictures, captions and formulas in a column from `left`;
    // each result label goes into results_ at its place in the order the
    // calculation writes them.
    void addPlaneFigures(int left);
    void addSolids(int left);

    Edit* a_ = nullptr;      // Edit98, a
    Edit* b_ = nullptr;      // Edit99, b
    Edit* c_ = nullptr;      // Edit100, c
    Edit* h_ = nullptr;      // Edit101, h
    Edit* r_ = nullptr;      // Edit102, r
    Edit* l_ = nullptr;      // Edit103, l, the cone's slant height
    Edit* alpha_ = nullptr;  // Edit104, α [°]
    // Label260, 261, 262, 264, 380, 381, 382, 383, 384, 385, 596, 599, 600,
    // 601, 602, 603: the sixteen values, in that order.
    std::array<Label*, 16> results_{};
    Label* marker_ = nullptr;  // Label259
};

}  // namespace vt
