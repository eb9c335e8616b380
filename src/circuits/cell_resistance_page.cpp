#include "circuits/cell_resistance_page.h"

#include <string>

#include "app/calculator.h"
#include "circuits/cell_resistance_formulas.h"

namespace vt {

namespace {

// The captions are long: each one wraps onto two lines beside its field.
constexpr int kCaptionLeft = 64, kCaptionWidth = 122, kPictureLeft = 190;

std::string resultText(Real e, Real u, Real r) {
    return "Rw=" + roundedText(2, cell_resistance::internalResistance(e, u, r)) + "Ω";
}

}  // namespace

CellResistancePage::CellResistancePage(Form& window, Control& sheet) : Page(window, sheet) {
    heading(4, 2, "Rezystancja wewnętrzna ogniwa");
    marker_ = &marker("Label513", kPictureLeft, 2);

    const auto caption = [&](int top, const char* text) {
        fixedLabel({}, {kCaptionLeft, top, kCaptionWidth, 26}, text).setWordWrap(true);
    };
    openVoltage_ = &inputField("Edit80", {4, 22, 56, 21}, "12");
    caption(20, "E[V] - napięcie nieobciążonego ogniwa");
    loadedVoltage_ = &inputField("Edit81", {4, 54, 56, 21}, "11");
    caption(52, "U[V] - napięcie po dołączeniu opornika");
    load_ = &inputField("Edit82", {4, 86, 56, 21}, "1000");
    caption(84, "R - rezystancja opornika");

    label({}, 4, 118, "Rw=R(E-U)/U ");
    result_ = &label("Label515", 4, 134, "Rw=90,91Ω");

    picture({}, {kPictureLeft, 20, 83, 62}, "cell_open.svg");
    picture({}, {kPictureLeft, 86, 83, 62}, "cell_loaded.svg");

    calculation("But_rw", {openVoltage_, loadedVoltage_, load_}, [this] { But_rwClick(); });
}

std::optional<PageCalculation> CellResistancePage::describe() const {
    PageCalculation calculation;
    calculation.fields = {
        {"Edit80", FieldRole::Input, Quantity::Voltage, "V", 1,
         "E[V] - napięcie nieobciążonego ogniwa"},
        {"Edit81", FieldRole::Input, Quantity::Voltage, "V", 1,
         "U[V] - napięcie po dołączeniu opornika"},
        {"Edit82", FieldRole::Input, Quantity::Resistance, "Ω", 1, "R - rezystancja opornika"},
        {"Label515", FieldRole::Result, Quantity::Text, "", 1, "Rw=R(E-U)/U"},
    };
    calculation.modes = {{"Rw z E, U, R", {"Label515"}}};
    calculation.evaluate = [](const FieldValues& in, std::size_t) {
        const Real e = in.number("Edit80"), u = in.number("Edit81"), r = in.number("Edit82");
        FieldValues out;
        out.texts["Label515"] = resultText(e, u, r);
        return out;
    };
    return calculation;
}

void CellResistancePage::But_rwClick() {
    calculate(*marker_, [this] {
        const Real e = number(*openVoltage_);
        const Real u = number(*loadedVoltage_);
        const Real r = number(*load_);
        result_->setText(resultText(e, u, r));
    });
}

}  // namespace vt
