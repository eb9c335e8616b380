// The box a spread searches: the inputs that vary (a tolerance above zero and
// a nominal value that is not zero), each between its two ends. With more
// than kMaxVariedInputs of them, the widest tolerances vary and the others
// stay nominal.
#pragma once

#include <cstddef>
#include <vector>

#include "workbench/spread.h"

namespace vt::workbench {

class SpreadBox {
public:
    explicit SpreadBox(const std::vector<SpreadInput>& inputs);

    // The varied inputs, by their index among the spread's inputs, ascending.
    const std::vector<std::size_t>& varied() const { return varied_; }
    std::size_t size() const { return varied_.size(); }
    // The ends of the k-th varied input, low < high.
    double low(std::size_t k) const { return low_[k]; }
    double high(std::size_t k) const { return high_[k]; }
    // The SI value at FRACTION (0 … 1) of the way from low to high.
    double at(std::size_t k, double fraction) const {
        return low_[k] + (high_[k] - low_[k]) * fraction;
    }
    bool limited() const { return limited_; }

    // POINT with every varied input at the end the bits of CORNER choose (bit
    // k set: high).
    void setCorner(std::vector<double>& point, unsigned long corner) const;

private:
    std::vector<std::size_t> varied_;
    std::vector<double> low_, high_;
    bool limited_ = false;
};

}  // namespace vt::workbench
