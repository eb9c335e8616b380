#include "timers/timer555_period.h"

#include <algorithm>
#include <climits>

#include "app/calculator.h"

namespace vt::timer555 {

namespace {

// A whole number as a control position or a pixel: anything beyond an int is
// as good as the int's end for an empty or full bar and an off-picture edge.
int clampedInt(Real whole) {
    return static_cast<int>(std::clamp<std::int64_t>(Trunc(whole), INT_MIN, INT_MAX));
}

}  // namespace

Real showPeriod(const PeriodDisplay& display, Real f, Real high, Real duty) {
    const Real wholeDuty = RoundDigits(0, duty.value());
    display.bar->setPosition(clampedInt(wholeDuty));
    const Real period = 1 / f;
    const Real low = period - high;
    display.period->setText("T=" + roundedText(6, period) + "s");
    display.high->setText("tH=" + roundedText(6, high) + "s");
    display.low->setText("tL=" + roundedText(6, low) + "s");
    drawPeriod(*display.picture, wholeDuty);
    return wholeDuty;
}

void drawPeriod(Image& picture, Real duty) {
    const int w = picture.width();
    const int h = picture.height();
    Canvas& canvas = picture.canvas();
    canvas.clear();
    canvas.setPen(clBlack, 1, PenStyle::Dot);
    canvas.setBrush(clWhite, BrushStyle::Solid);
    canvas.rectangle(1, 1, w - 1, h - 1);
    canvas.setPen(clBlack, 2, PenStyle::Solid);
    canvas.line(2, h - 2, w - 2, h - 2);
    canvas.setBrush(clBlack, BrushStyle::Hatched);
    canvas.rectangle(2, 2, clampedInt((w - 1) * duty * 0.01), h - 1);
}

}  // namespace vt::timer555
