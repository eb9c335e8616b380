#include "timers/timer555_duty_page.h"

#include "app/calculator.h"

namespace vt {

namespace {
// The picture right of the f and d fields, its level marks on its left, the
// duty bar beside it and the period labels below.
constexpr Rect kPicture{166, 242, 76, 41};
constexpr Rect kBar{258, 232, 16, 100};
constexpr int kPeriodLabels = 290;
constexpr int kPeriodLabelStep = 16;
constexpr double kMicro = 1e-6;  // the field holds µF
}  // namespace

void Timer555DutyPage::buildForm(const Names& names, std::function<void()> onSelector,
                                 const std::function<void()>& calculate) {
    using namespace timer555::layout;
    picture({}, kSchematic, names.schematic);
    heading(4, 4, "555 - generator astabilny");
    marker_ = &marker(names.marker, kMarkerX, 4);
    marker_->setHint(kMarkerHint);

    ra_ = &inputField(names.ra, kUpperPart, "1000", "RA");
    label({}, kUnitX, kUpperPart.top + 4, "Ω");
    rb_ = &inputField(names.rb, kLowerPart, "2200", "RB");
    label({}, kUnitX, kLowerPart.top + 4, "Ω");
    capacitance_ = &inputField(names.capacitance, kCapacitor, names.capacitanceText, "C");
    label({}, kUnitX, kCapacitor.top + 4, "µF");

    label({}, 4, kFrequency.top + 4, "f[Hz]");
    frequency_ = &resultField(names.frequency, kFrequency, "4007,4862", "Hz");
    label({}, 4, kDuty.top + 4, names.dutyCaption);
    duty_ = &resultField(names.duty, kDuty, "66,67", "%");
    selector_ = &selector(names.selectorImage, kSelector, {frequency_, capacitance_, rb_, ra_, duty_},
                          {{frequency_, duty_},
                           {capacitance_, duty_},
                           {rb_, duty_},
                           {ra_, duty_},
                           {rb_, ra_}},
                          std::move(onSelector), "Wybór parametrów do obliczenia");

    period_ = periodDisplay(names.bar, names.picture, names.period, names.high, names.low);

    label({}, 4, kFormulas, names.highFormula);
    label({}, 4, kFormulas + kFormulaStep, "tL=ln(2)·RB·C");
    label({}, 150, kFormulas, "T=tH+tL");
    label({}, 150, kFormulas + kFormulaStep, "f=1/T");

    calculation(names.button, {ra_, rb_, capacitance_, frequency_, duty_}, calculate);
}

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

void Timer555DutyPage::calculateDuty(const timer555::DutyWiring& wiring) {
    Real ra, rb, c, f, d;
    const bool done = calculate(*marker_, [&] {
        const int mode = selector_->mode();
        switch (mode) {
            case 0:
                c = number(*capacitance_) * kMicro;
                ra = number(*ra_);
                rb = number(*rb_);
                f = wiring.frequency(ra, rb, c);
                showRounded(*frequency_, 4, f);
                break;
            case 1:
                f = number(*frequency_);
                ra = number(*ra_);
                rb = number(*rb_);
                c = wiring.capacitance(f, ra, rb);
                showRounded(*capacitance_, 4, c * 1e6);
                break;
            case 2:
                f = number(*frequency_);
                c = number(*capacitance_) * kMicro;
                ra = number(*ra_);
                rb = wiring.rb(f, c, ra);
                showRounded(*rb_, 1, rb);
                break;
            case 3:
                f = number(*frequency_);
                c = number(*capacitance_) * kMicro;
                rb = number(*rb_);
                ra = wiring.ra(f, c, rb);
                showRounded(*ra_, 1, ra);
                break;
            default:
                f = number(*frequency_);
                c = number(*capacitance_) * kMicro;
                d = number(*duty_);
                ra = wiring.raForDuty(f, c, d);
                rb = wiring.rbForDuty(f, c, d);
                showRounded(*ra_, 1, ra);
                showRounded(*rb_, 1, rb);
                break;
        }
        if (mode != 4) {
            d = wiring.duty(ra, rb);
            showRounded(*duty_, 3, d);
        }
        d = timer555::showPeriod(period_, f, wiring.highTime(ra, rb, c), d);
    });
    if (done && !(ra > 0 && rb > 0 && c > 0 && f > 0 && d >= wiring.lowestDuty && d <= 100))
        showMarker(*marker_);
}

}  // namespace vt
