// How far a page's results can move when its inputs are parts with a
// tolerance: 4,7 kΩ ±5 % and 100 nF ±10 % give the 555's frequency between
// two bounds. Works over the page's pure calculation (app/page_fields.h) in
// the mode it shows, never page by page.
//
// The inputs with a tolerance span a box around the nominal point. Every
// corner of the box is evaluated; lines through the nominal point and the
// edges leaving the extreme corners are sampled to see whether each result
// moves one way along each input. Where it does not, the extreme may lie
// inside the box, and a grid along that input with golden-section refining
// looks for it there.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "app/page_fields.h"

namespace vt {
class Form1;
class TabSheet;
}  // namespace vt

namespace vt::workbench {

// The most inputs whose corners are all evaluated (2^12 = 4096 corners);
// beyond it the widest tolerances are varied and the others stay nominal.
inline constexpr std::size_t kMaxVariedInputs = 12;

// One numeric input of the mode shown, as the window holds it.
struct SpreadInput {
    std::string control;  // "Edit27"
    std::string label;    // the page's label: "R1"
    Quantity quantity = Quantity::Dimensionless;
    std::string unit;             // as the page shows it: "kΩ"
    double scale = 1;             // the SI value of one shown unit
    double nominal = 0;           // SI, read from the field's text
    double tolerancePercent = 0;  // ± around the nominal value; 0 keeps it fixed
};

// What a spread of the page on a sheet starts from: its calculation, the
// mode it shows, its numeric inputs and the inputs that do not vary (texts
// and table columns, as shown).
struct SpreadSetup {
    PageCalculation calculation;
    std::size_t mode = 0;
    std::vector<SpreadInput> inputs;
    FieldValues fixed;
    // Why there is no spread of this page now, in Polish; empty when there is.
    std::string error;

    bool usable() const { return error.empty(); }
};

// The tolerance a part of QUANTITY usually has, in per cent: resistors 5,
// capacitors and inductors 10; other quantities 0 (exact).
double defaultTolerancePercent(Quantity quantity);

// The page on SHEET as the window shows it now. Not usable when the page has
// no calculation, its fields match none of its modes, or an input's text is
// no number.
SpreadSetup spreadSetup(const Form1& window, const TabSheet& sheet);

// The spread of one numeric result.
struct ResultSpread {
    std::string control;
    std::string label;
    Quantity quantity = Quantity::Dimensionless;
    std::string unit;
    double scale = 1;
    double nominal = 0;  // SI, at the nominal inputs
    double minimum = 0;  // SI, over the box
    double maximum = 0;
    // (minimum - nominal) / |nominal| · 100 (<= 0) and the same for the
    // maximum (>= 0); NaN when the nominal is 0 and the result moves.
    double downPercent = 0;
    double upPercent = 0;
    // The minimum or the maximum lies inside the box, not at a corner.
    bool interiorExtreme = false;
};

struct SpreadResult {
    std::vector<ResultSpread> results;  // the mode's numeric results, in field order
    std::size_t evaluations = 0;        // calculations run, the failed ones too
    // Points of the box where the calculation failed (a division by zero, a
    // value it refuses, a result that is no finite number): left out.
    std::size_t failedEvaluations = 0;
    // More inputs had a tolerance than kMaxVariedInputs: the widest were
    // varied, the others kept nominal.
    bool inputsLimited = false;
    // Why there is no spread, in Polish (the calculation fails at the
    // nominal values); empty when there is.
    std::string error;
};

// The spread of MODE's numeric results (Text results are left out) when
// INPUTS vary by their tolerances; FIXED holds the mode's other inputs.
// The program's own failures never escape; the math functions' boxes are not
// shown while it runs.
SpreadResult spread(const PageCalculation& calculation, std::size_t mode,
                    const std::vector<SpreadInput>& inputs, const FieldValues& fixed = {});

}  // namespace vt::workbench
