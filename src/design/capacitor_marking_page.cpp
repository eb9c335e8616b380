#include "design/capacitor_marking_page.h"

#include <string>

#include "design/capacitor_marking.h"
#include "design/value_text.h"

namespace vt {

namespace {

constexpr const char* kNoCode = "—";  // em dash
constexpr int kDefaultLetter = 5;                 // J ±5 %
constexpr double kFaradsPerPicofarad = 1e-12;

std::vector<std::string> letterItems() {
    std::vector<std::string> items;
    for (const capmark::ToleranceLetter& entry : capmark::toleranceLetters())
        items.push_back(std::string(1, entry.letter) + " " + entry.meaning);
    return items;
}

}  // namespace

// Two blocks one above the other, labels in a column at the left and the
// fields after them; the picture of two marked parts at the right.
CapacitorMarkingPage::CapacitorMarkingPage(Form& window, Control& sheet) : Page(window, sheet) {
    heading(8, 6, "Kod kondensatora");
    marker_ = &marker("ccMarker", 140, 6);
    picture({}, {470, 30, 260, 176}, "capacitor_marking.svg",
            "Kondensator ceramiczny z kodem 104K i foliowy z zapisem 4n7J");

    heading(8, 34, "Oznaczenie → pojemność");
    label({}, 8, 60, "Oznaczenie:");
    marking_ = &inputField("ccMarking", {110, 56, 90, 21}, "473",
                           "Napis z obudowy: kod 473, z literą tolerancji 104K, "
                           "zapis literowy 4n7 lub p47, albo sama liczba pF (47); "
                           "po odstępie kod napięcia (104K 2A)");
    label({}, 210, 60, "np. 473, 104K, 229, 4n7J, p47, 47, 104K 2A");
    label({}, 8, 88, "Pojemność:");
    picofarads_ = &resultField("ccPicofarads", {110, 84, 110, 21}, "",
                               "Pojemność w pikofaradach");
    label({}, 226, 88, "pF");
    nanofarads_ = &resultField("ccNanofarads", {110, 110, 110, 21}, "",
                               "Pojemność w nanofaradach");
    label({}, 226, 114, "nF");
    microfarads_ = &resultField("ccMicrofarads", {110, 136, 110, 21}, "",
                                "Pojemność w mikrofaradach");
    label({}, 226, 140, "µF");
    label({}, 8, 166, "Tolerancja:");
    tolerance_ = &resultField("ccTolerance", {110, 162, 110, 21}, "",
                              "Tolerancja według litery po kodzie");
    label({}, 8, 192, "Napięcie:");
    voltage_ = &resultField("ccVoltage", {110, 188, 110, 21}, "",
                            "Napięcie znamionowe według kodu po odstępie (2A = 100 V)");
    label({}, 8, 218,
          "Trzecia cyfra kodu to liczba zer; 8 oznacza ×0,01, 9 oznacza ×0,1 (229 = 2,2 pF).");
    label({}, 8, 234,
          "Litery B, C, D to tolerancja w pF (dla pojemności poniżej 10 pF).");
    label({}, 8, 250,
          "Kod napięcia: cyfra to potęga dziesięciu, litera to wartość (1H = 50 V, 2A = 100 V).");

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

    calculation("ccCalculate", {marking_, value_}, [this] { ccCalculateClick(); });
    letter_->onChange = [this] { ccCalculateClick(); };
}

void CapacitorMarkingPage::start() { ccCalculateClick(); }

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
    tolerance_->setText(marking->tolerance ? *capmark::toleranceMeaning(*marking->tolerance)
                                           : "bez litery");
    voltage_->setText(marking->volts ? capmark::plainNumber(*marking->volts) + " V" : "bez kodu");
    return true;
}

bool CapacitorMarkingPage::showValueCode() {
    const auto picofarads = capmark::readPicofarads(value_->text());
    if (!picofarads) {
        for (Edit* result : {code_, notation_, codeWithLetter_}) result->setText("");
        codeNote_->setText("");
        return false;
    }
    notation_->setText(formatValueCode(*picofarads * kFaradsPerPicofarad, Quantity::Capacitance));
    const capmark::ThreeDigitCode code = capmark::codeFor(*picofarads);
    if (code.range != capmark::CodeRange::Inside) {
        code_->setText(kNoCode);
        codeWithLetter_->setText(kNoCode);
        codeNote_->setText(code.range == capmark::CodeRange::TooSmall
                               ? "Kod trzycyfrowy nie zapisze pojemności poniżej 0,1 pF."
                               : "Kod trzycyfrowy nie zapisze pojemności powyżej 990 µF (997).");
        return true;
    }
    code_->setText(code.digits);
    const int letter = letter_->itemIndex();
    codeWithLetter_->setText(letter >= 0 ? code.digits + capmark::toleranceLetters()[letter].letter
                                         : code.digits);
    codeNote_->setText(code.rounded ? "Kod zaokrąglony do " +
                                          formatValue(code.codedPicofarads * kFaradsPerPicofarad,
                                                      Quantity::Capacitance) +
                                          ": mieści tylko dwie cyfry znaczące."
                                    : "");
    return true;
}

}  // namespace vt
