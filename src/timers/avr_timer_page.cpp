#include "timers/avr_timer_page.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "app/failures.h"
#include "controls/failure.h"
#include "timers/avr_timer_formulas.h"

namespace vt {

namespace {

constexpr double kMilli = 0.001;
constexpr int kDigits = 3;

const std::vector<std::string> kPrescalers = {"1", "8", "64", "256", "1024"};
const std::vector<std::string> kCrystals = {"1000000",  "4000000",  "6000000",  "7372800",
                                            "8000000",  "10000000", "11059200", "12000000",
                                            "16000000", "20000000", "22118400", "24000000"};
const std::vector<std::string> kTimers = {"Timer0 (8 bit = 256)", "Timer1 (16 bit = 65536)"};
const std::vector<std::string> kTimerSizes = {"256", "65536"};

constexpr int kFieldLeft = 122;
constexpr int kFieldWidth = 62;
constexpr int kListLeft = 188;
constexpr int kListWidth = 92;
constexpr int kResultLeft = 186;
constexpr int kResultWidth = 94;

// The bar counts in int: a value beyond that range cannot be shown.
int barCount(Real x) {
    const std::int64_t whole = Trunc(x);
    if (whole > INT_MAX) throw Overflow();
    return static_cast<int>(std::max<std::int64_t>(whole, INT_MIN));
}

// The bar's maximum, the timer size: a negative one is refused as the bar
// refuses a maximum below its minimum 0, ending the run like bad input.
int barRange(Real size) {
    const int max = barCount(size);
    if (max < 0) throw ControlRuleError("ProgressBar property out of range");
    return max;
}

Label& resultLabel(Label& label) {
    label.setAutoSize(false);
    label.setTransparent(false);
    label.setColor(clYellow);
    label.setAlignment(Alignment::Right);
    return label;
}

}  // namespace

// The overflow diagram (avr_timer.svg) heads the page; inputs, with their
// drop-down lists of common values, follow, then the results and the bar of
// the preload against the timer size along the bottom.
AvrTimerPage::AvrTimerPage(Form& window, Control& sheet) : Page(window, sheet) {
    heading(8, 4, "Odmierzanie czasu AVR");
    marker_ = &marker("Label523", 256, 4);
    picture({}, {4, 22, 276, 88}, "avr_timer.svg");

    label({}, 6, 118, "t - czas [ms]");
    time_ = &inputField("Edit11", {kFieldLeft, 114, kFieldWidth, 21}, "1000", "Czas");

    label({}, 6, 142, "p - preskaler");
    prescaler_ = &inputField("Edit83", {kFieldLeft, 138, kFieldWidth, 21}, "256");
    ComboBox& prescalers = presetPicker("ComboBox2", {kListLeft, 138, kListWidth, 21}, kPrescalers,
                                        *prescaler_, kPrescalers);

    label({}, 6, 166, "f - częstotliwość [Hz]");
    crystal_ = &inputField("Edit84", {kFieldLeft, 162, kFieldWidth, 21}, "4000000");
    ComboBox& crystals = presetPicker("ComboBox3", {kListLeft, 162, kListWidth, 21}, kCrystals,
                                      *crystal_, kCrystals);

    label({}, 6, 190, "T - timer");
    timerSize_ = &inputField("Edit85", {kFieldLeft, 186, kFieldWidth, 21}, "65536");
    ComboBox& timers = presetPicker("ComboBox4", {kListLeft - 60, 210, kListWidth + 60, 21},
                                    kTimers, *timerSize_, kTimerSizes);

    for (auto [list, index] :
         {std::pair{&prescalers, 3}, std::pair{&crystals, 1}, std::pair{&timers, 1}}) {
        list->setItemIndex(index);
        list->setColor(clBtnFace);
    }
    prescalers.setHint("Preskaler");
    crystals.setHint("Kwarc");
    crystals.setDropDownCount(static_cast<int>(kCrystals.size()));

    label({}, 6, 242, "n - Ilość przepełnień Timera");
    overflows_ = &resultLabel(label("Label125", kResultLeft, 240, "1"));
    overflows_->setBounds({kResultLeft, 240, kResultWidth, 16});
    label({}, 6, 262, "x - Wartość początkowa Timera");
    start_ = &resultLabel(label("Label127", kResultLeft, 260, "0"));
    start_->setBounds({kResultLeft, 260, kResultWidth, 16});

    label({}, 6, 284, "n = ceil(t·f/(p·T)) ");
    label({}, 6, 300, "x = T·(n - t·f/(p·T)) ");
    label({}, 186, 292, "[s], [Hz]");

    const char* ratioHint = "ilość przepełnień timera na żądany czas";
    ratio_ = &label("Label122", 6, 322, "40000/65536", ratioHint);
    label({}, 6, 338, "Wartość początkowa Timera / rozmiar Timera ", ratioHint);

    bar_ = &add<ProgressBar>("ProgressBar3", {0, sheet.height() - 18, sheet.width(), 16});
    bar_->setRange(0, 65536);

    calculation("But_avr", {time_, prescaler_, crystal_, timerSize_}, [this] { But_avrClick(); });
}

std::optional<PageCalculation> AvrTimerPage::describe() const {
    PageCalculation calculation;
    calculation.fields = {
        {"Edit11", FieldRole::Input, Quantity::Time, "ms", kMilli, "t - czas [ms]"},
        {"Edit83", FieldRole::Input, Quantity::Dimensionless, "", 1, "p - preskaler"},
        {"Edit84", FieldRole::Input, Quantity::Frequency, "Hz", 1, "f - częstotliwość [Hz]"},
        {"Edit85", FieldRole::Input, Quantity::Count, "", 1, "T - timer"},
        {"Label125", FieldRole::Result, Quantity::Count, "", 1, "n - Ilość przepełnień Timera"},
        {"Label127", FieldRole::Result, Quantity::Count, "", 1, "x - Wartość początkowa Timera"},
    };
    calculation.modes = {{"n, x z t, p, f, T", {"Label125", "Label127"}}};
    calculation.evaluate = [](const FieldValues& in, std::size_t) {
        const Real size = in.number("Edit85");
        const avr::Preload preload =
            avr::preload(in.number("Edit11"), in.number("Edit83"), in.number("Edit84"), size);
        // What the bar cannot show ends the page's run, and so this call.
        barRange(size);
        barCount(Floor(preload.start));
        FieldValues out;
        out.numbers["Label125"] = preload.overflows.value();
        out.numbers["Label127"] = preload.start.value();
        return out;
    };
    return calculation;
}

// The bar refuses a negative timer size (a maximum below its minimum 0),
// which ends the run like bad input. A run that gets to the end still flags
// a preload with a fraction: no whole start value gives the exact time.
void AvrTimerPage::But_avrClick() {
    bool whole = true;
    const bool done = calculate(*marker_, [&] {
        const Real seconds = number(*time_) * kMilli;
        const Real prescaler = number(*prescaler_);
        const Real crystal = number(*crystal_);
        const Real size = number(*timerSize_);
        const avr::Preload preload = avr::preload(seconds, prescaler, crystal, size);
        overflows_->setText(roundedText(kDigits, preload.overflows) + " ");
        start_->setText(roundedText(kDigits, preload.start) + " ");
        bar_->setRange(0, barRange(size));
        bar_->setPosition(barCount(Floor(preload.start)));
        ratio_->setText(roundedText(kDigits, preload.start) + "/" + timerSize_->text());
        whole = avr::isWhole(preload.start);
    });
    if (done && !whole) showMarker(*marker_);
}

}  // namespace vt
