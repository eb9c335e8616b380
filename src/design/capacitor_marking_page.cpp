#include "design/capacitor_marking_page.h"

#include <optional>
#include <string>
#include <vector>

#include "app/failures.h"
#include "app/units.h"
#include "design/capacitor_marking.h"
#include "design/description_parts.h"
#include "design/value_text.h"

namespace vt {

namespace {

constexpr const char* kNoCode = "—";  // em dash
constexpr int kDefaultLetter = 5;     // J ±5 %
constexpr double kFaradsPerPicofarad = 1e-12;

std::vector<std::string> letterItems() {
    std::vector<std::string> items;
    for (const capmark::ToleranceLetter& entry : capmark::toleranceLetters())
        items.push_back(std::string(1, entry.letter) + " " + entry.meaning);
    return items;
}

// The marking's tolerance and voltage as their fields show them.
std::string toleranceText(const capmark::Marking& marking) {
    return marking.tolerance ? *capmark::toleranceMeaning(*marking.tolerance) : "bez litery";
}

std::string voltageText(const capmark::Marking& marking) {
    return marking.volts ? capmark::plainNumber(*marking.volts) + " V" : "bez kodu";
}

// What the code side shows for a value: the code, the letter notation, the
// code with the tolerance letter of item `letter` (none: -1) and the note.
struct CodeTexts {
    std::string code;
    std::string notation;
    std::string codeWithLetter;
    std::string note;
};

CodeTexts codeTexts(double picofarads, int letter) {
    CodeTexts texts;
    texts.notation = formatValueCode(picofarads * kFaradsPerPicofarad, Quantity::Capacitance);
    const capmark::ThreeDigitCode code = capmark::codeFor(picofarads);
    if (code.range != capmark::CodeRange::Inside) {
        texts.code = kNoCode;
        texts.codeWithLetter = kNoCode;
        texts.note = code.range == capmark::CodeRange::TooSmall
                         ? "Kod trzycyfrowy nie zapisze pojemności poniżej 0,1 pF."
                         : "Kod trzycyfrowy nie zapisze pojemności powyżej 990 µF (997).";
        return texts;
    }
    texts.code = code.digits;
    texts.codeWithLetter =
        letter >= 0 ? code.digits + capmark::toleranceLetters()[static_cast<size_t>(letter)].letter
                    : code.digits;
    texts.note = code.rounded ? "Kod zaokrąglony do " +
                                    formatValue(code.codedPicofarads * kFaradsPerPicofarad,
                                                Quantity::Capacitance) +
                                    ": mieści tylko dwie cyfry znaczące."
                              : "";
    return texts;
}

template <class T>
T readOrFail(const std::optional<T>& read, const std::string& text, const char* what) {
    if (!read) throw ConvertError("'" + text + "' is not a valid " + what);
    return *read;
}

}  // namespace

// Two blocks one above the other, labels in a column at the left and the
// fields after them; the picture of two marked parts at the right.
CapacitorMarkingPage::CapacitorMarkingPage(Form& window, Control& sheet) : Page(window, sheet) {
    heading(8, 6, "Kod kondensatora");
    marker_ = &marker("ccMarker", 140, 6);
    picture({}, {470, 30, 260, 176}, "capacitor_marking.svg",
            "Kondensator ceramiczny z kodem 104K i foliowy z zapisem 4n7J");

    buildMarkingToCapacitance();
    buildCapacitanceToCode();

    calculation("ccCalculate", {marking_, value_}, [this] { ccCalculateClick(); });
    letter_->onChange = [this] { ccCalculateClick(); };
}

// The block reading a marking: the capacitance in three units, the tolerance,
// the voltage, and how the codes read.
void CapacitorMarkingPage::buildMarkingToCapacitance() {
    heading(8, 34, "Oznaczenie → pojemność");
    label({}, 8, 60, "Oznaczenie:");
    marking_ = &inputField("ccMarking", {110, 56, 90, 21}, "473",
                           "Napis z obudowy: kod 473, z literą tolerancji 104K, "
                           "zapis literowy 4n7 lub p47, albo sama liczba pF (47); "
                           "po odstępie kod napięcia (104K 2A)");
    label({}, 210, 60, "np. 473, 104K, 229, 4n7J, p47, 47, 104K 2A");
    label({}, 8, 88, "Pojemność:");
    picofarads_ = &resultField("ccPicofarads", {110, 84, 110, 21}, "", "Pojemność w pikofaradach");
    label({}, 226, 88, "pF");
    nanofarads_ = &resultField("ccNanofarads", {110, 110, 110, 21}, "", "Pojemność w nanofaradach");
    label({}, 226, 114, "nF");
    microfarads_ =
        &resultField("ccMicrofarads", {110, 136, 110, 21}, "", "Pojemność w mikrofaradach");
    label({}, 226, 140, "µF");
    label({}, 8, 166, "Tolerancja:");
    tolerance_ =
        &resultField("ccTolerance", {110, 162, 110, 21}, "", "Tolerancja według litery po kodzie");
    label({}, 8, 192, "Napięcie:");
    voltage_ = &resultField("ccVoltage", {110, 188, 110, 21}, "",
                            "Napięcie znamionowe według kodu po odstępie (2A = 100 V)");
    label({}, 8, 218,
          "Trzecia cyfra kodu to liczba zer; 8 oznacza ×0,01, 9 oznacza ×0,1 (229 = 2,2 pF).");
    label({}, 8, 234, "Litery B, C, D to tolerancja w pF (dla pojemności poniżej 10 pF).");
    label({}, 8, 250,
          "Kod napięcia: cyfra to potęga dziesięciu, litera to wartość (1H = 50 V, 2A = 100 V).");
}

// The block writing a capacitance as a code, in letter notation, and as a
// code with the tolerance letter.
void CapacitorMarkingPage::buildCapacitanceToCode() {
    heading(8, 286, "Pojemność → kod");
    label({}, 8, 312, "Pojemność:");
    value_ = &inputField("ccValue", {110, 308, 90, 21}, "4,7n",
                         "Pojemność z literą mnożnika: 4,7n, 100nF, 0,1u, 22p; "
                         "liczba bez litery to pikofarady");
    label({}, 210, 312, "np. 4,7n, 100nF, 0,1u, 22p (bez litery: pF)");
    label({}, 8, 340, "Tolerancja:");
    letter_ = &add<ComboBox>("ccToleranceLetter", {110, 336, 110, 21});
    letter_->setStyle(ComboStyle::DropDownList);
    letter_->setHint("Litera tolerancji dopisywana po kodzie");
    letter_->setItems(letterItems());
    letter_->setItemIndex(kDefaultLetter);
    label({}, 8, 368, "Kod:");
    code_ = &resultField("ccCode", {110, 364, 110, 21}, "", "Kod trzycyfrowy");
    label({}, 8, 394, "Zapis literowy:");
    notation_ = &resultField("ccNotation", {110, 390, 110, 21}, "",
                             "Zapis z literą mnożnika w miejscu przecinka");
    label({}, 8, 420, "Kod z literą:");
    codeWithLetter_ = &resultField("ccCodeWithLetter", {110, 416, 110, 21}, "",
                                   "Kod trzycyfrowy z literą tolerancji");
    codeNote_ = &label("ccCodeNote", 8, 446, "");
}

void CapacitorMarkingPage::start() { ccCalculateClick(); }

// Both directions in one call: the marking read, and the value coded with
// the chosen tolerance letter. Text either side cannot read fails the call,
// as it shows the page's marker.
std::optional<PageCalculation> CapacitorMarkingPage::describe() const {
    PageCalculation calculation;
    calculation.fields = {
        textField("ccMarking", FieldRole::Input, "Oznaczenie:"),
        {"ccPicofarads", FieldRole::Result, Quantity::Capacitance, "pF", 1e-12, "Pojemność:"},
        {"ccNanofarads", FieldRole::Result, Quantity::Capacitance, "nF", 1e-9, "Pojemność:"},
        {"ccMicrofarads", FieldRole::Result, Quantity::Capacitance, "µF", kMicro, "Pojemność:"},
        textField("ccTolerance", FieldRole::Result, "Tolerancja:"),
        textField("ccVoltage", FieldRole::Result, "Napięcie:"),
        textField("ccValue", FieldRole::Input, "Pojemność:"),
        textField("ccToleranceLetter", FieldRole::Input, "Tolerancja:"),
        textField("ccCode", FieldRole::Result, "Kod:"),
        textField("ccNotation", FieldRole::Result, "Zapis literowy:"),
        textField("ccCodeWithLetter", FieldRole::Result, "Kod z literą:"),
    };
    calculation.modes = {{"Pojemność z oznaczenia, kod z pojemności",
                          {"ccPicofarads", "ccNanofarads", "ccMicrofarads", "ccTolerance",
                           "ccVoltage", "ccCode", "ccNotation", "ccCodeWithLetter"}}};
    calculation.evaluate = [](const FieldValues& inputs, std::size_t) {
        FieldValues results;
        const std::string& typedMarking = inputs.text("ccMarking");
        const capmark::Marking marking =
            readOrFail(capmark::readMarking(typedMarking), typedMarking, "capacitor marking");
        const double farads = marking.picofarads * kFaradsPerPicofarad;
        for (const char* field : {"ccPicofarads", "ccNanofarads", "ccMicrofarads"})
            results.numbers[field] = farads;
        results.texts["ccTolerance"] = toleranceText(marking);
        results.texts["ccVoltage"] = voltageText(marking);

        const std::string& typedValue = inputs.text("ccValue");
        const double picofarads =
            readOrFail(capmark::readPicofarads(typedValue), typedValue, "capacitance");
        const CodeTexts texts =
            codeTexts(picofarads, itemIndexOf(letterItems(), inputs.text("ccToleranceLetter")));
        results.texts["ccCode"] = texts.code;
        results.texts["ccNotation"] = texts.notation;
        results.texts["ccCodeWithLetter"] = texts.codeWithLetter;
        return results;
    };
    return calculation;
}

void CapacitorMarkingPage::ccCalculateClick() {
    const bool markingRead = showMarkingValue();
    const bool valueRead = showValueCode();
    if (markingRead && valueRead)
        clearMarker(*marker_);
    else
        showMarker(*marker_);
}

bool CapacitorMarkingPage::showMarkingValue() {
    const auto marking = capmark::readMarking(marking_->text());
    if (!marking) {
        for (Edit* result : {picofarads_, nanofarads_, microfarads_, tolerance_, voltage_})
            result->setText("");
        return false;
    }
    picofarads_->setText(capmark::plainNumber(marking->picofarads));
    nanofarads_->setText(capmark::plainNumber(marking->picofarads / 1e3));
    microfarads_->setText(capmark::plainNumber(marking->picofarads / 1e6));
    tolerance_->setText(toleranceText(*marking));
    voltage_->setText(voltageText(*marking));
    return true;
}

bool CapacitorMarkingPage::showValueCode() {
    const auto picofarads = capmark::readPicofarads(value_->text());
    if (!picofarads) {
        for (Edit* result : {code_, notation_, codeWithLetter_}) result->setText("");
        codeNote_->setText("");
        return false;
    }
    const CodeTexts texts = codeTexts(*picofarads, letter_->itemIndex());
    code_->setText(texts.code);
    notation_->setText(texts.notation);
    codeWithLetter_->setText(texts.codeWithLetter);
    codeNote_->setText(texts.note);
    return true;
}

}  // namespace vt
