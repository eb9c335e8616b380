#include "timers/timer555_duty_page.h"

namespace vt {

namespace {
// The picture right of the f and d fields, its level marks on its left, the
// duty bar beside it and the period labels below.
constexpr Rect kPicture{166, 242, 76, 41};
constexpr Rect kBar{258, 232, 16, 100};
constexpr int kPeriodLabels = 290;
constexpr int kPeriodLabelStep = 16;
}  // namespace

timer555::PeriodDisplay Timer555DutyPage::periodDisplay(const std::string& bar,
                                                        const std::string& picture,
                                                        const std::string& period,
                                                        const std::string& high,
                                                        const std::string& low) {
    timer555::PeriodDisplay display;
    display.bar = &add<ProgressBar>(bar, kBar);
    display.bar->setRange(0, 100);
    display.bar->setPosition(60);
    display.picture = &add<Image>(picture, kPicture);
    label({}, kPicture.left - 10, kPicture.top, "H");
    label({}, kPicture.left - 10, kPicture.top + kPicture.height - 14, "L");
    label({}, kPicture.left - 10, kPicture.top + kPicture.height, "0");
    display.period = &label(period, 4, kPeriodLabels, "T=");
    display.high = &label(high, 4, kPeriodLabels + kPeriodLabelStep, "tH=");
    display.low = &label(low, 4, kPeriodLabels + 2 * kPeriodLabelStep, "tL=");
    return display;
}

}  // namespace vt
