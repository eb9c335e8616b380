#include "workbench/spread_point.h"

#include <cmath>

#include "app/failures.h"

namespace vt::workbench {

SpreadPoint::SpreadPoint(const PageCalculation& calculation, std::size_t mode,
                         const std::vector<SpreadInput>& inputs, const FieldValues& fixed)
    : calculation_(calculation), mode_(mode), values_(fixed) {
    // Map nodes stay where they are, so the slots hold while values_ lives.
    for (const SpreadInput& input : inputs) inputSlots_.push_back(&values_.numbers[input.control]);
    for (const FieldDescription& field : calculation.fields)
        if (calculation.computes(mode, field.control) && field.quantity != Quantity::Text &&
            !field.isList())
            results_.push_back(&field);
}

bool SpreadPoint::evaluate(const std::vector<double>& point, std::vector<double>& values) {
    ++evaluations_;
    for (std::size_t i = 0; i < inputSlots_.size(); ++i) *inputSlots_[i] = point[i];
    values.clear();
    try {
        const FieldValues out = calculation_.evaluate(values_, mode_);
        for (const FieldDescription* field : results_) values.push_back(out.number(field->control));
    } catch (const Failure& failure) {
        ++failures_;
        lastFailure_ = failure.message();
        return false;
    }
    for (double value : values)
        if (!std::isfinite(value)) {
            ++failures_;
            lastFailure_.clear();
            return false;
        }
    return true;
}

}  // namespace vt::workbench
