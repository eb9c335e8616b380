#include "app/calculator.h"

#include <algorithm>

#include "app/failures.h"

namespace vt {

void clearMarker(Label& marker) {
    marker.setText("");
    marker.setHint("");
}

void showMarker(Label& marker) {
    marker.setText(kMarkerCaption);
    marker.setHint(kMarkerHint);
}

Real number(const Control& field) { return StrToFloat(field.text()); }

std::string roundedText(int digits, Real x) { return FloatToStr(RoundDigits(digits, x.value())); }

void showRounded(Control& target, int digits, Real x) { target.setText(roundedText(digits, x)); }

bool calculate(Label& marker, const std::function<void()>& body) {
    try {
        body();
    } catch (const Failure&) {
        // Bad input or arithmetic that cannot be done; anything else is a
        // programming error and goes on to the application's error box.
        showMarker(marker);
        return false;
    }
    clearMarker(marker);
    return true;
}

void setComputed(Edit& field, bool computed) {
    field.setColor(computed ? clYellow : clWhite);
    field.setReadOnly(computed);
}

ParameterSelector::ParameterSelector(std::vector<Edit*> cycle,
                                     std::vector<std::vector<Edit*>> computedByMode)
    : cycle_(std::move(cycle)), computedByMode_(std::move(computedByMode)) {}

bool ParameterSelector::computes(const Edit& field) const {
    const auto& computed = computedByMode_[static_cast<size_t>(mode_)];
    return std::find(computed.begin(), computed.end(), &field) != computed.end();
}

void ParameterSelector::click() {
    mode_ = (mode_ + 1) % static_cast<int>(computedByMode_.size());
    for (Edit* field : cycle_) setComputed(*field, computes(*field));
    if (afterClick) afterClick(mode_);
}

}  // namespace vt
