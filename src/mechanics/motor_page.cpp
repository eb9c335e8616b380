/*
 * Builds the motor selection page and runs its one calculation. The constructor places twelve
 * input fields, two preset lists that write into µ and η, two pictures and two yellow result
 * labels. It then hands the button name and all twelve fields to calculation(), with
 * But_silnik_posuwClick as the action. That action fills a motor::Drive straight from the fields,
 * in the page's own units, calls motor::requirement and writes the torque and power as text.
 * describe() gives the same calculation with inputs in SI units, dividing each one back to the
 * page's unit before it builds the Drive.
 */
#include "mechanics/motor_page.h"

#include <string>
#include <vector>

#include "app/result_text.h"
#include "mechanics/motor_formulas.h"

namespace vt {

namespace {

// Decimal places of both result texts.
constexpr int kDigits = 3;
constexpr int kFieldWidth = 40;
constexpr int kFieldHeight = 18;
// Row i starts at 4 + 19·i, so the twelfth input starts at 213, above the results at 246.
constexpr int kRowPitch = 19;
constexpr int kFirstRow = 4;
constexpr int kTextLeft = 46;
// The preset lists start at 230, to the right of the µ and η captions.
constexpr int kListLeft = 230;
constexpr int kListWidth = 140;
// Each factor is the SI value of one page unit. describe() uses it as the field's scale, and
// evaluate divides by it to get the page unit back.
constexpr double kMilli = 1e-3;                // L, d and p are in mm
constexpr double kMetresPerMinute = 1.0 / 60;  // v
// For example, 290 g·cm² is 2.9e-5 kg·m².
constexpr double kGramSquareCm = 1e-7;         // Ms, in kg·m²

// Each preset pairs the list text with the value written into the field. Different entries can
// carry the same value.
constexpr Preset kFrictions[] = {
    {"stal/stal - 0,1", "0,1"},          {"stal/żeliwo - 0,15", "0,15"}, {"stal/brąz - 0,1", "0,1"},
    {"stal/tw.sztuczne - 0,15", "0,15"}, {"łożyskowane - 0,01", "0,01"}, {"oś Z - 1", "1"},
};
constexpr Preset kEfficiencies[] = {
    {"stal/brąz - 0,4", "0,4"},
    {"stal/tw.sztuczne - 0,6", "0,6"},
    {"śruba kulowa - 0,9", "0,9"},
};

int row(int index) { return kFirstRow + index * kRowPitch; }

// A result as its label shows it: " 0,422 ".
std::string resultText(Real value) { return blankBefore(roundedText(kDigits, value)); }

// A preset list on a grey ground, `selected` shown at start.
void greyList(ComboBox& list, int selected) {
    // The index picks an entry whose value equals the field's starting text: 3 gives 0,15 for µ
    // and 2 gives 0,9 for η.
    list.setItemIndex(selected);
    list.setColor(clBtnFace);
}

Label& resultLabel(Label& label, Rect bounds) {
    // Auto-size is off so that the label keeps the given bounds. It right-aligns its text inside
    // them on an opaque yellow ground.
    label.setAutoSize(false);
    label.setTransparent(false);
    label.setColor(clYellow);
    label.setAlignment(Alignment::Right);
    label.setBounds(bounds);
    return label;
}

}  // namespace

// The twelve inputs down the left in the form's order, the speed profile
// (motor_profile.svg) top right, the preset lists beside µ and η, the drive
// (motor_drive.svg) bottom right with the screw's and table's letters, and
// the two results along the bottom.
MotorPage::MotorPage(Form& window, Control& sheet) : Page(window, sheet) {
    // Every input sits 2 from the left, one row per index, 40 by 18.
    auto field = [&](const char* name, int index, const char* text) {
        return &inputField(name, {2, row(index), kFieldWidth, kFieldHeight}, text);
    };
    // Captions sit 3 below the top of their row. The x parameter lets a second caption go further
    // right on the same row.
    auto caption = [&](int index, const char* text, int x = kTextLeft) {
        label({}, x, row(index) + 3, text);
    };
    safety_ = field("Edit97", 0, "3");
    caption(0, "X - współczynnik bezpieczeństwa");
    speed_ = field("Edit86", 1, "5");
    caption(1, "v[m/min] - prędkość ruchu");
    rampTime_ = field("Edit87", 2, "1");
    caption(2, "t1=t2[s] - czas przyspieszania/hamowania");
    friction_ = field("Edit90", 3, "0,15");
    caption(3, "µ - współczynnik tarcia prowadnic");
    // The list writes the value it chooses into the µ field.
    greyList(presetPicker("ComboBox15", {kListLeft, row(3), kListWidth, kFieldHeight + 1},
                          kFrictions, *friction_),
             3);
    efficiency_ = field("Edit91", 4, "0,9");
    caption(4, "η");
    // This second caption is shifted 10 to the right so that it follows the η symbol.
    caption(4, "- sprawność ukł. śruba-nakrętka", kTextLeft + 10);
    greyList(presetPicker("ComboBox16", {kListLeft, row(4), kListWidth, kFieldHeight + 1},
                          kEfficiencies, *efficiency_),
             2);
    mass_ = field("Edit88", 5, "50");
    caption(5, "m[kg] - masa stołu");
    cuttingForce_ = field("Edit89", 6, "400");
    caption(6, "F[N] - siły skrawania");
    ratio_ = field("Edit95", 7, "4");
    caption(7, "k - przełożenie przekładni, 1 - gdy napęd bezpośredni");
    rotorInertia_ = field("Edit96", 8, "290");
    caption(8, "Ms[gcm²]");
    caption(8, "- moment bezwładności silnika", kTextLeft + 50);
    screwLength_ = field("Edit92", 9, "650");
    caption(9, "L[mm] - długość śruby");
    screwDiameter_ = field("Edit93", 10, "25");
    caption(10, "d[mm] - średnica śruby");
    pitch_ = field("Edit94", 11, "5");
    caption(11, "p[mm/obr] - skok śruby");

    picture({}, {262, 4, 187, 54}, "motor_profile.svg");
    picture({}, {262, 160, 187, 76}, "motor_drive.svg");

    const int resultsTop = 246;
    Label& torqueCaption = label({}, 2, resultsTop, "Wymagany moment obrotowy M[Nm]:");
    torqueCaption.setTransparent(false);
    torqueCaption.setColor(clSilver);
    // The starting text is the result of the default inputs, because the calculation does not run
    // at start. If a default changes, this text must be changed to match.
    torque_ =
        &resultLabel(label("Label589", 188, resultsTop, " 0,422 "), {188, resultsTop, 64, 14});
    Label& powerCaption = label({}, 266, resultsTop, "Moc P[W]:");
    powerCaption.setTransparent(false);
    powerCaption.setColor(clSilver);
    power_ =
        &resultLabel(label("Label590", 322, resultsTop, " 176,731 "), {322, resultsTop, 72, 14});
    // Handed to calculate on each run.
    marker_ = &marker("Label591", 404, resultsTop);

    // The button and every listed field's change run the calculation.
    calculation("But_silnik_posuw",
                {safety_, speed_, rampTime_, friction_, efficiency_, mass_, cuttingForce_, ratio_,
                 rotorInertia_, screwLength_, screwDiameter_, pitch_},
                [this] { But_silnik_posuwClick(); });
}

std::optional<PageCalculation> MotorPage::describe() const {
    using F = FieldRole;
    using Q = Quantity;
    PageCalculation calculation;
    // Ms, a moment of inertia, has no quantity of its own: a plain number in
    // kg·m². η is a fraction of 1, as the page shows it. The results are the
    // labels' texts, blanks and all.
    calculation.fields = {
        {"Edit97", F::Input, Q::Dimensionless, "", 1, "X - współczynnik bezpieczeństwa"},
        {"Edit86", F::Input, Q::Speed, "m/min", kMetresPerMinute, "v[m/min] - prędkość ruchu"},
        {"Edit87", F::Input, Q::Time, "s", 1, "t1=t2[s] - czas przyspieszania/hamowania"},
        {"Edit90", F::Input, Q::Dimensionless, "", 1, "µ - współczynnik tarcia prowadnic"},
        {"Edit91", F::Input, Q::Ratio, "", 1, "η - sprawność ukł. śruba-nakrętka"},
        {"Edit88", F::Input, Q::Mass, "kg", 1, "m[kg] - masa stołu"},
        {"Edit89", F::Input, Q::Force, "N", 1, "F[N] - siły skrawania"},
        {"Edit95", F::Input, Q::Dimensionless, "", 1,
         "k - przełożenie przekładni, 1 - gdy napęd bezpośredni"},
        {"Edit96", F::Input, Q::Dimensionless, "gcm²", kGramSquareCm,
         "Ms[gcm²] - moment bezwładności silnika"},
        {"Edit92", F::Input, Q::Length, "mm", kMilli, "L[mm] - długość śruby"},
        {"Edit93", F::Input, Q::Length, "mm", kMilli, "d[mm] - średnica śruby"},
        {"Edit94", F::Input, Q::Length, "mm/obr", kMilli, "p[mm/obr] - skok śruby"},
        {"Label589", F::Result, Q::Text, "", 1, "Wymagany moment obrotowy M[Nm]:"},
        {"Label590", F::Result, Q::Text, "", 1, "Moc P[W]:"},
    };
    // One mode, giving both results from all twelve inputs.
    calculation.modes = {{"M, P z danych napędu", {"Label589", "Label590"}}};
    // The mode index is unused. Each SI input is converted back to the unit that motor::Drive
    // expects.
    calculation.evaluate = [](const FieldValues& in, std::size_t) {
        motor::Drive drive;
        drive.safety = in.number("Edit97");
        // A speed given in m/s comes back in m/min: 1/12 m/s divided by 1/60 gives 5.
        drive.speed = Real(in.number("Edit86")) / kMetresPerMinute;
        drive.rampTime = in.number("Edit87");
        drive.friction = in.number("Edit90");
        drive.efficiency = in.number("Edit91");
        drive.mass = in.number("Edit88");
        drive.cuttingForce = in.number("Edit89");
        drive.ratio = in.number("Edit95");
        // 2.9e-5 kg·m² becomes 290 g·cm² again.
        drive.rotorInertia = Real(in.number("Edit96")) / kGramSquareCm;
        // Lengths go from metres back to millimetres: 0.65 m gives 650.
        drive.screwLength = Real(in.number("Edit92")) / kMilli;
        drive.screwDiameter = Real(in.number("Edit93")) / kMilli;
        drive.pitch = Real(in.number("Edit94")) / kMilli;
        const motor::Requirement need = motor::requirement(drive);
        FieldValues out;
        // The texts are formatted as the labels show them, since both results are declared as
        // Text.
        out.texts["Label589"] = resultText(need.torque);
        out.texts["Label590"] = resultText(need.power);
        return out;
    };
    return calculation;
}

// Both results are written only once both are known: a failure leaves the
// previous texts.
void MotorPage::But_silnik_posuwClick() {
    // The fields already hold the page's units, so no conversion is needed.
    calculate(*marker_, [this] {
        motor::Drive drive;
        drive.safety = number(*safety_);
        drive.speed = number(*speed_);
        drive.rampTime = number(*rampTime_);
        drive.friction = number(*friction_);
        drive.efficiency = number(*efficiency_);
        drive.mass = number(*mass_);
        drive.cuttingForce = number(*cuttingForce_);
        drive.ratio = number(*ratio_);
        drive.rotorInertia = number(*rotorInertia_);
        drive.screwLength = number(*screwLength_);
        drive.screwDiameter = number(*screwDiameter_);
        drive.pitch = number(*pitch_);
        const motor::Requirement need = motor::requirement(drive);
        torque_->setText(resultText(need.torque));
        power_->setText(resultText(need.power));
    });
}

}  // namespace vt
