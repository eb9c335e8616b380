// The spread over the box of tolerances: every corner, then samples along
// each input to find where a result does not move one way, then a search
// inside the box along those inputs only.
#include "workbench/spread.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

#include "app/libmath.h"
#include "workbench/spread_box.h"
#include "workbench/spread_point.h"
#include "workbench/spread_search.h"

namespace vt::workbench {

namespace {

// The math functions' boxes belong to what the user typed, not to the
// thousands of points tried here.
class QuietMath {
public:
    QuietMath() : saved_(mathServices()) { setMathServices(nullptr); }
    QuietMath(const QuietMath&) = delete;
    QuietMath& operator=(const QuietMath&) = delete;
    ~QuietMath() { setMathServices(saved_); }

private:
    Services* saved_;
};

double percentOf(double value, double nominal) {
    if (value == nominal) return 0;
    if (nominal == 0) return std::numeric_limits<double>::quiet_NaN();
    return (value - nominal) / std::fabs(nominal) * 100;
}

ResultSpread spreadOf(const FieldDescription& field, double nominal, const Extremes& found) {
    ResultSpread result{field.control, field.label, field.quantity, field.unit, field.scale,
                        nominal,       nominal,     nominal,        0,          0,
                        false};
    result.minimum = std::min(found.minimum, nominal);
    result.maximum = std::max(found.maximum, nominal);
    result.downPercent = percentOf(result.minimum, nominal);
    result.upPercent = percentOf(result.maximum, nominal);
    const double margin =
        1e-9 * std::max(std::fabs(found.cornerMinimum), std::fabs(found.cornerMaximum));
    result.interiorExtreme = !(found.minimum >= found.cornerMinimum - margin) ||
                             !(found.maximum <= found.cornerMaximum + margin);
    return result;
}

}  // namespace

SpreadResult spread(const PageCalculation& calculation, std::size_t mode,
                    const std::vector<SpreadInput>& inputs, const FieldValues& fixed) {
    const QuietMath quiet;
    SpreadResult spread;
    SpreadPoint at(calculation, mode, inputs, fixed);
    std::vector<double> nominalPoint;
    for (const SpreadInput& input : inputs) nominalPoint.push_back(input.nominal);
    std::vector<double> nominal;
    if (!at.evaluate(nominalPoint, nominal)) {
        spread.error =
            "obliczenie nie udaje si\xC4\x99 dla warto\xC5\x9B"
            "ci nominalnych";
        if (!at.lastFailure().empty()) spread.error += " (" + at.lastFailure() + ")";
    } else if (!at.results().empty()) {
        const SpreadBox box(inputs);
        SpreadSearch search(at, box, nominalPoint);
        search.run();
        spread.inputsLimited = box.limited();
        for (std::size_t r = 0; r < at.results().size(); ++r)
            spread.results.push_back(spreadOf(*at.results()[r], nominal[r], search.found()[r]));
    }
    spread.evaluations = at.evaluations();
    spread.failedEvaluations = at.failures();
    return spread;
}

}  // namespace vt::workbench
