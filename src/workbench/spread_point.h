// A page's calculation at one point of a spread's box: the inputs as a vector
// of SI values in the order of the spread's inputs, the mode's numeric results
// as a vector in field order. Counts the runs and the failed ones.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "app/page_fields.h"
#include "workbench/spread.h"

namespace vt::workbench {

class SpreadPoint {
public:
    SpreadPoint(const PageCalculation& calculation, std::size_t mode,
                const std::vector<SpreadInput>& inputs, const FieldValues& fixed);

    // The mode's numeric results, in field order.
    const std::vector<const FieldDescription*>& results() const { return results_; }

    // The results at POINT (one SI value per input) into VALUES; false when
    // the calculation fails there or a result is no finite number.
    bool evaluate(const std::vector<double>& point, std::vector<double>& values);

    std::size_t evaluations() const { return evaluations_; }
    std::size_t failures() const { return failures_; }
    // The program's message for the last failure; empty for a result that
    // was no finite number.
    const std::string& lastFailure() const { return lastFailure_; }

private:
    const PageCalculation& calculation_;
    std::size_t mode_;
    FieldValues values_;
    std::vector<double*> inputSlots_;  // into values_.numbers, one per input
    std::vector<const FieldDescription*> results_;
    std::size_t evaluations_ = 0;
    std::size_t failures_ = 0;
    std::string lastFailure_;
};

}  // namespace vt::workbench
