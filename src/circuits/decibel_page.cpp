#include "circuits/decibel_page.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/calculator.h"
#include "circuits/decibel_formulas.h"

namespace vt {

namespace {

using Half = DecibelPage::Half;

}  // namespace

// The names and texts that tell the two halves apart.
struct DecibelPage::HalfForm {
    int top;
    const char* heading;
    const char* decibels;
    const char* decibelUnit;
    const char* value;
    const char* valueUnit;
    const char* reference;
    const char* referenceUnit;
    const char* forward;
    const char* button;
    const char* decibelsText;
    const char* valueText;
    const char* valueName;      // "P1"
    const char* referenceName;  // "P2"
    std::vector<std::string> units;
    const char* decibelFormula;  // "k[dB]=10·log10"
    const char* valueFormula;    // "P1=P2·10"
    const char* exponent;        // "k/10"
    Real (*decibelsOf)(Real value, Real reference);
    Real (*valueOf)(Real decibels, Real reference);
    Quantity quantity;  // of the value and the reference
};

namespace {

const std::vector<std::string> kDecibelUnits = {"dB", "dBm", "dBµ"};

// The multiplier that brings a value in unit line `from` into unit line `to`
// (line n means the factor 1000^-n).
Real unitFactor(int from, int to) {
    switch (from - to) {
        case -2:
            return 1000000;
        case -1:
            return 1000;
        case 1:
            return 0.001;
        case 2:
            return 1e-6;
        default:
            return 1;
    }
}

void setUpUnitList(ComboBox& list, const std::vector<std::string>& units) {
    list.setStyle(ComboStyle::DropDownList);
    list.setItems(units);
    list.setItemIndex(0);
    list.setColor(clWhite);
}

void setComputed(ComboBox& list, bool computed) { list.setColor(computed ? clYellow : clWhite); }

// The direction's colours: the computed field and its unit yellow and the
// field read-only, the inputs white and editable.
void recolour(const Half& half) {
    const bool forward = half.forward->checked();
    setComputed(*half.decibels, forward);
    setComputed(*half.decibelUnit, forward);
    setComputed(*half.value, !forward);
    setComputed(*half.valueUnit, !forward);
    setComputed(*half.referenceUnit, !forward);
}

void calculateDecibels(const Half& half) {
    const Real value = number(*half.value);
    const Real reference = number(*half.reference);
    const Real inReferenceUnit =
        value * unitFactor(half.valueUnit->itemIndex(), half.referenceUnit->itemIndex());
    const Real decibels = half.decibelsOf(inReferenceUnit, reference);
    half.decibels->setText(FloatToStr(decibels.value()));
    half.decibelUnit->setItemIndex(half.referenceUnit->itemIndex());
}

// Both values take the unit the decibel unit names (dB → W, dBm → mW, …).
void calculateValue(const Half& half) {
    const Real decibels = number(*half.decibels);
    const Real reference = number(*half.reference);
    const Real value = half.valueOf(decibels, reference);
    half.value->setText(FloatToStr(value.value()));
    half.referenceUnit->setItemIndex(half.decibelUnit->itemIndex());
    half.valueUnit->setItemIndex(half.decibelUnit->itemIndex());
}

void run(const Half& half) {
    if (half.forward->checked())
        calculateDecibels(half);
    else
        calculateValue(half);
}

const DecibelPage::HalfForm kPowerForm = {
    0,
    "Decybele - określanie stosunku mocy",
    "Edit60",
    "ComboBox1",
    "Edit61",
    "ComboBox9",
    "Edit62",
    "ComboBox11",
    "CheckBox3",
    "But_dB_P",
    "30",
    "1000",
    "P1",
    "P2",
    {"W", "mW", "µW"},
    "k[dB]=10·log10",
    "P1=P2·10",
    "k/10",
    decibel::powerDecibels,
    decibel::powerFromDecibels,
    Quantity::Power,
};

const DecibelPage::HalfForm kAmplitudeForm = {
    131,
    "Decybele - określanie stosunku amplitud",
    "Edit63",
    "ComboBox10",
    "Edit64",
    "ComboBox12",
    "Edit65",
    "ComboBox13",
    "CheckBox4",
    "But_dB_U",
    "60",
    "1000",
    "U1",
    "U2",
    {"V", "mV", "µV"},
    "k[dB]=20·log10",
    "U1=U2·10",
    "k/20",
    decibel::amplitudeDecibels,
    decibel::amplitudeFromDecibels,
    Quantity::Voltage,
};

// The unit line a list shows (line n means the factor 1000^-n).
std::size_t unitLine(const ComboBox& list) {
    return static_cast<std::size_t>(std::clamp(list.itemIndex(), 0, 2));
}

// A half's three fields, with the units its lists show now.
void describeHalf(const DecibelPage::HalfForm& form, const Half& half,
                  std::vector<FieldDescription>& fields) {
    const std::size_t decibelLine = unitLine(*half.decibelUnit);
    const std::size_t valueLine = unitLine(*half.valueUnit);
    const std::size_t referenceLine = unitLine(*half.referenceUnit);
    const auto scale = [](std::size_t line) {
        return unitFactor(static_cast<int>(line), 0).value();
    };
    fields.push_back({form.decibels, FieldRole::Switchable, Quantity::Level,
                      kDecibelUnits[decibelLine], 1, "k"});
    fields.push_back({form.value, FieldRole::Switchable, form.quantity, form.units[valueLine],
                      scale(valueLine), form.valueName});
    fields.push_back({form.reference, FieldRole::Input, form.quantity, form.units[referenceLine],
                      scale(referenceLine), form.referenceName});
}

std::string halfModeName(const DecibelPage::HalfForm& form, bool forward) {
    const std::string value = form.valueName, reference = form.referenceName;
    return forward ? "k z " + value + ", " + reference : value + " z k, " + reference;
}

// One half's result in SI units: the two values in one unit, as the formulas
// take them.
void evaluateHalf(const DecibelPage::HalfForm& form, bool forward, const FieldValues& in,
                  FieldValues& out) {
    const Real reference = in.number(form.reference);
    if (forward)
        out.numbers[form.decibels] = form.decibelsOf(in.number(form.value), reference).value();
    else
        out.numbers[form.value] = form.valueOf(in.number(form.decibels), reference).value();
}

// Field rows: a caption, the field and its unit list; the formulas below.
constexpr int kCaptionLeft = 24, kFieldLeft = 44, kFieldWidth = 110, kUnitLeft = 158,
              kUnitWidth = 64, kRowStep = 26;

}  // namespace

Half DecibelPage::buildHalf(const HalfForm& form) {
    const auto unitList = [this](const char* name, Rect bounds,
                                 const std::vector<std::string>& units) -> ComboBox& {
        ComboBox& list = add<ComboBox>(name, bounds);
        setUpUnitList(list, units);
        return list;
    };
    const int top = form.top;
    Half half;
    half.decibelsOf = form.decibelsOf;
    half.valueOf = form.valueOf;

    heading(4, top + 2, form.heading);
    half.forward = &checkBox(form.forward, {4, top + 22, 17, 17}, {}, true);

    const int decibelRow = top + 20, valueRow = decibelRow + kRowStep,
              referenceRow = valueRow + kRowStep;
    label({}, kCaptionLeft, decibelRow + 4, "k");
    half.decibels =
        &resultField(form.decibels, {kFieldLeft, decibelRow, kFieldWidth, 21}, form.decibelsText);
    half.decibelUnit =
        &unitList(form.decibelUnit, {kUnitLeft, decibelRow, kUnitWidth, 21}, kDecibelUnits);
    label({}, kCaptionLeft, valueRow + 4, form.valueName);
    half.value = &inputField(form.value, {kFieldLeft, valueRow, kFieldWidth, 21}, form.valueText);
    half.valueUnit = &unitList(form.valueUnit, {kUnitLeft, valueRow, kUnitWidth, 21}, form.units);
    label({}, kCaptionLeft, referenceRow + 4, form.referenceName);
    half.reference = &inputField(form.reference, {kFieldLeft, referenceRow, kFieldWidth, 21}, "1");
    half.referenceUnit =
        &unitList(form.referenceUnit, {kUnitLeft, referenceRow, kUnitWidth, 21}, form.units);
    recolour(half);

    // k[dB]=10·log10 with P1 over P2 as a fraction, and P1=P2·10 to the power k/10.
    const int formulaRow = referenceRow + 34;
    label({}, 4, formulaRow, form.decibelFormula);
    restyle(label({}, 90, formulaRow - 7, form.valueName), FontChange().underline());
    label({}, 90, formulaRow + 6, std::string(form.referenceName) + " ");
    label({}, 150, formulaRow, form.valueFormula);
    restyle(label({}, 198, formulaRow - 6, form.exponent), FontChange().size(6));
    return half;
}

DecibelPage::DecibelPage(Form& window, Control& sheet) : Page(window, sheet) {
    power_ = buildHalf(kPowerForm);
    amplitude_ = buildHalf(kAmplitudeForm);

    const auto bind = [this](const HalfForm& form, const Half& half,
                             const std::function<void()>& run) {
        calculation(form.button, {half.decibels, half.value, half.reference}, run);
        for (ComboBox* list : {half.decibelUnit, half.valueUnit, half.referenceUnit})
            list->onChange = run;
    };
    bind(kPowerForm, power_, [this] { But_dB_PClick(); });
    bind(kAmplitudeForm, amplitude_, [this] { But_dB_UClick(); });
    power_.forward->onClick = [this] { CheckBox3Click(); };
    amplitude_.forward->onClick = [this] { CheckBox4Click(); };
}

// The two halves are independent, so the modes are the four pairs of
// directions: the power half's in the low bit, each bit set where the half
// computes its value from k. A dBm or dBµ unit only names the values' unit
// (mW, µW); k itself is the same level in every one.
std::optional<PageCalculation> DecibelPage::describe() const {
    PageCalculation calculation;
    describeHalf(kPowerForm, power_, calculation.fields);
    describeHalf(kAmplitudeForm, amplitude_, calculation.fields);
    for (const bool amplitudeForward : {true, false}) {
        for (const bool powerForward : {true, false}) {
            calculation.modes.push_back(
                {halfModeName(kPowerForm, powerForward) + "; " +
                     halfModeName(kAmplitudeForm, amplitudeForward),
                 {powerForward ? kPowerForm.decibels : kPowerForm.value,
                  amplitudeForward ? kAmplitudeForm.decibels : kAmplitudeForm.value}});
        }
    }
    calculation.evaluate = [](const FieldValues& in, std::size_t mode) {
        FieldValues out;
        evaluateHalf(kPowerForm, (mode & 1) == 0, in, out);
        evaluateHalf(kAmplitudeForm, (mode & 2) == 0, in, out);
        return out;
    };
    return calculation;
}

void DecibelPage::But_dB_PClick() { run(power_); }

void DecibelPage::But_dB_UClick() { run(amplitude_); }

void DecibelPage::CheckBox3Click() {
    recolour(power_);
    But_dB_PClick();
}

void DecibelPage::CheckBox4Click() {
    recolour(amplitude_);
    But_dB_UClick();
}

}  // namespace vt
