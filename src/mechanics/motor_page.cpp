#include "mechanics/motor_page.h"

#include <string>
#include <vector>

#include "mechanics/motor_formulas.h"

namespace vt {

namespace {

constexpr int kDigits = 3;
constexpr int kFieldWidth = 40;
constexpr int kFieldHeight = 18;
constexpr int kRowPitch = 19;
constexpr int kFirstRow = 4;
constexpr int kTextLeft = 46;
constexpr int kListLeft = 230;
constexpr int kListWidth = 140;

struct Preset {
    const char* item;
    const char* value;
};

constexpr Preset kFrictions[] = {
    {"stal/stal - 0,1", "0,1"},          {"stal/żeliwo - 0,15", "0,15"},
    {"stal/brąz - 0,1", "0,1"},          {"stal/tw.sztuczne - 0,15", "0,15"},
    {"łożyskowane - 0,01", "0,01"},      {"oś Z - 1", "1"},
};
constexpr Preset kEfficiencies[] = {
    {"stal/brąz - 0,4", "0,4"},
    {"stal/tw.sztuczne - 0,6", "0,6"},
    {"śruba kulowa - 0,9", "0,9"},
};

// A result between its blanks: " 0,422 ", " 11 ", " 1440obr/min ".
std::string blankBefore(std::string text, const char* tail = " ") {
    text.insert(text.begin(), ' ');
    text += tail;
    return text;
}

int row(int index) { return kFirstRow + index * kRowPitch; }

template <size_t N>
std::vector<std::string> itemsOf(const Preset (&presets)[N]) {
    std::vector<std::string> items;
    for (const Preset& preset : presets) items.emplace_back(preset.item);
    return items;
}

// A fixed list of presets on a grey ground.
void presetList(ComboBox& list, std::vector<std::string> items, int selected) {
    list.setStyle(ComboStyle::DropDownList);
    list.setItems(std::move(items));
    list.setItemIndex(selected);
    list.setColor(clBtnFace);
}

Label& resultLabel(Label& label, Rect bounds) {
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
    auto field = [&](const char* name, int index, const char* text) {
        return &inputField(name, {2, row(index), kFieldWidth, kFieldHeight}, text);
    };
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
    frictions_ = &add<ComboBox>("ComboBox15", {kListLeft, row(3), kListWidth, kFieldHeight + 1});
    presetList(*frictions_, itemsOf(kFrictions), 3);
    efficiency_ = field("Edit91", 4, "0,9");
    caption(4, "η");
    caption(4, "- sprawność ukł. śruba-nakrętka", kTextLeft + 10);
    efficiencies_ = &add<ComboBox>("ComboBox16", {kListLeft, row(4), kListWidth, kFieldHeight + 1});
    presetList(*efficiencies_, itemsOf(kEfficiencies), 2);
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

    frictions_->onChange = [this] { ComboBox15Change(); };
    efficiencies_->onChange = [this] { ComboBox16Change(); };

    picture({}, {262, 4, 187, 54}, "motor_profile.svg");
    picture({}, {262, 160, 187, 76}, "motor_drive.svg");

    const int resultsTop = 246;
    Label& torqueCaption = label({}, 2, resultsTop, "Wymagany moment obrotowy M[Nm]:");
    torqueCaption.setTransparent(false);
    torqueCaption.setColor(clSilver);
    torque_ = &resultLabel(label("Label589", 188, resultsTop, " 0,422 "), {188, resultsTop, 64, 14});
    Label& powerCaption = label({}, 266, resultsTop, "Moc P[W]:");
    powerCaption.setTransparent(false);
    powerCaption.setColor(clSilver);
    power_ = &resultLabel(label("Label590", 322, resultsTop, " 176,731 "), {322, resultsTop, 72, 14});
    marker_ = &marker("Label591", 404, resultsTop);

    calculation("But_silnik_posuw",
                {safety_, speed_, rampTime_, friction_, efficiency_, mass_, cuttingForce_, ratio_,
                 rotorInertia_, screwLength_, screwDiameter_, pitch_},
                [this] { But_silnik_posuwClick(); });
}

void MotorPage::ComboBox15Change() {
    friction_->setText(kFrictions[static_cast<size_t>(frictions_->itemIndex())].value);
    friction_->setFocus();
}

void MotorPage::ComboBox16Change() {
    efficiency_->setText(kEfficiencies[static_cast<size_t>(efficiencies_->itemIndex())].value);
    efficiency_->setFocus();
}

// Both results are written only once both are known: a failure leaves the
// previous texts.
void MotorPage::But_silnik_posuwClick() {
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
        torque_->setText(blankBefore(roundedText(kDigits, need.torque)));
        power_->setText(blankBefore(roundedText(kDigits, need.power)));
    });
}

}  // namespace vt
