/*
 * Builds the table feed page: a picture, three inputs for travel, pitch and time, and three yellow
 * result labels. The button and every field's change run But_posuwClick through calculation().
 * That action reads the fields in mm and s and writes the speed, the speed in km/h and the screw
 * turns, rounded to three places. describe() offers the same calculation with travel and pitch in
 * metres, converted back to millimetres for the formulas.
 */
#include "mechanics/table_feed_page.h"

#include "mechanics/table_feed_formulas.h"

namespace vt {

namespace {

constexpr int kDigits = 3;
constexpr int kFieldLeft = 4;
constexpr int kFieldWidth = 50;
constexpr int kTextLeft = 60;
constexpr double kMilli = 1e-3;  // L and P are in mm

// A fixed 50 by 14 box in the input column, opaque yellow and right-aligned.
Label& resultLabel(Label& label, int y) {
    label.setAutoSize(false);
    label.setTransparent(false);
    label.setColor(clYellow);
    label.setAlignment(Alignment::Right);
    label.setBounds({kFieldLeft, y, kFieldWidth, 14});
    return label;
}

}  // namespace

// The drive (table_feed.svg) heads the page, with L and P marked where the
// fields below name them; the results follow the inputs.
TableFeedPage::TableFeedPage(Form& window, Control& sheet) : Page(window, sheet) {
    picture({}, {4, 4, 320, 120}, "table_feed.svg");
    marker_ = &marker("Label491", 428, 4);

    travel_ = &inputField("Edit73", {kFieldLeft, 132, kFieldWidth, 19}, "600");
    label({}, kTextLeft, 135, "L - zakres przesuwu stołu, [mm]");
    pitch_ = &inputField("Edit74", {kFieldLeft, 154, kFieldWidth, 19}, "5");
    label({}, kTextLeft, 157, "P - skok gwintu śruby, [mm]");
    time_ = &inputField("Edit75", {kFieldLeft, 176, kFieldWidth, 19}, "6");
    label({}, kTextLeft, 179, "t - czas przejazdu odcinka L, [s]");

    // The starting texts are the results of the defaults: 600 mm in 6 s is 0,1 m/s or 0,36 km/h,
    // and 600/5 gives 120 turns. The trailing blank matches what But_posuwClick writes.
    speed_ = &resultLabel(label("Label485", kFieldLeft, 206, "0,1 "), 206);
    label({}, kTextLeft, 206, "V - prędkość stołu, [m/s]");
    speedKmh_ = &resultLabel(label("Label487", kFieldLeft, 224, "0,36 "), 224);
    label({}, kTextLeft, 224, "V - prędkość stołu, [km/h]");
    turns_ = &resultLabel(label("Label489", kFieldLeft, 242, "120 "), 242);
    label({}, kTextLeft, 242, "k - ilość obrotów śruby");

    calculation("But_posuw", {travel_, pitch_, time_}, [this] { But_posuwClick(); });
}

std::optional<PageCalculation> TableFeedPage::describe() const {
    using F = FieldRole;
    using Q = Quantity;
    PageCalculation calculation;
    calculation.fields = {
        {"Edit73", F::Input, Q::Length, "mm", kMilli, "L - zakres przesuwu stołu, [mm]"},
        {"Edit74", F::Input, Q::Length, "mm", kMilli, "P - skok gwintu śruby, [mm]"},
        {"Edit75", F::Input, Q::Time, "s", 1, "t - czas przejazdu odcinka L, [s]"},
        {"Label485", F::Result, Q::Speed, "m/s", 1, "V - prędkość stołu, [m/s]"},
        {"Label487", F::Result, Q::Speed, "km/h", 1 / 3.6, "V - prędkość stołu, [km/h]"},
        {"Label489", F::Result, Q::Count, "", 1, "k - ilość obrotów śruby"},
    };
    calculation.modes = {{"V, k z L, P, t", {"Label485", "Label487", "Label489"}}};
    calculation.evaluate = [](const FieldValues& in, std::size_t) {
        // Back from metres to millimetres, as the formulas take them: 0.6 m gives 600.
        const Real travel = in.number("Edit73") / kMilli;
        const Real pitch = in.number("Edit74") / kMilli;
        const Real speed = table_feed::tableSpeed(travel, in.number("Edit75"));
        FieldValues out;
        out.numbers["Label485"] = speed.value();
        // km/h is the page's own conversion; its SI value is the speed again.
        out.numbers["Label487"] = (table_feed::kilometresPerHour(speed) / 3.6).value();
        out.numbers["Label489"] = table_feed::screwTurns(travel, pitch).value();
        return out;
    };
    return calculation;
}

// Each result is written as soon as it is known: a zero pitch fails after
// the speeds are shown.
void TableFeedPage::But_posuwClick() {
    calculate(*marker_, [this] {
        const Real travel = number(*travel_);
        const Real pitch = number(*pitch_);
        const Real seconds = number(*time_);
        const Real speed = table_feed::tableSpeed(travel, seconds);
        // Three decimal places plus a trailing blank, as in the starting texts.
        speed_->setText(roundedText(kDigits, speed) + " ");
        speedKmh_->setText(roundedText(kDigits, table_feed::kilometresPerHour(speed)) + " ");
        turns_->setText(roundedText(kDigits, table_feed::screwTurns(travel, pitch)) + " ");
    });
}

}  // namespace vt
