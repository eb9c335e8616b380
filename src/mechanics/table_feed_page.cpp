#include "mechanics/table_feed_page.h"

#include "mechanics/table_feed_formulas.h"

namespace vt {

namespace {

constexpr int kDigits = 3;
constexpr int kFieldLeft = 4;
constexpr int kFieldWidth = 50;
constexpr int kTextLeft = 60;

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

    speed_ = &resultLabel(label("Label485", kFieldLeft, 206, "0,1 "), 206);
    label({}, kTextLeft, 206, "V - prędkość stołu, [m/s]");
    speedKmh_ = &resultLabel(label("Label487", kFieldLeft, 224, "0,36 "), 224);
    label({}, kTextLeft, 224, "V - prędkość stołu, [km/h]");
    turns_ = &resultLabel(label("Label489", kFieldLeft, 242, "120 "), 242);
    label({}, kTextLeft, 242, "k - ilość obrotów śruby");

    calculation("But_posuw", {travel_, pitch_, time_}, [this] { But_posuwClick(); });
}

// Each result is written as soon as it is known: a zero pitch fails after
// the speeds are shown.
void TableFeedPage::But_posuwClick() {
    calculate(*marker_, [this] {
        const Real travel = number(*travel_);
        const Real pitch = number(*pitch_);
        const Real seconds = number(*time_);
        const Real speed = table_feed::tableSpeed(travel, seconds);
        speed_->setText(roundedText(kDigits, speed) + " ");
        speedKmh_->setText(roundedText(kDigits, table_feed::kilometresPerHour(speed)) + " ");
        turns_->setText(roundedText(kDigits, table_feed::screwTurns(travel, pitch)) + " ");
    });
}

}  // namespace vt
