#include "workbench/spread_box.h"

#include <algorithm>
#include <cmath>

namespace vt::workbench {

SpreadBox::SpreadBox(const std::vector<SpreadInput>& inputs) {
    for (std::size_t i = 0; i < inputs.size(); ++i)
        if (inputs[i].tolerancePercent > 0 && inputs[i].nominal != 0 &&
            std::isfinite(inputs[i].nominal))
            varied_.push_back(i);
    if (varied_.size() > kMaxVariedInputs) {
        std::stable_sort(varied_.begin(), varied_.end(), [&inputs](std::size_t a, std::size_t b) {
            return inputs[a].tolerancePercent > inputs[b].tolerancePercent;
        });
        varied_.resize(kMaxVariedInputs);
        std::sort(varied_.begin(), varied_.end());
        limited_ = true;
    }
    for (std::size_t i : varied_) {
        const double nominal = inputs[i].nominal;
        const double swing = std::fabs(nominal) * inputs[i].tolerancePercent / 100;
        low_.push_back(nominal - swing);
        high_.push_back(nominal + swing);
    }
}

void SpreadBox::setCorner(std::vector<double>& point, unsigned long corner) const {
    for (std::size_t k = 0; k < varied_.size(); ++k)
        point[varied_[k]] = corner >> k & 1 ? high_[k] : low_[k];
}

}  // namespace vt::workbench
