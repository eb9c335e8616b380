/*
 * Builds the conductor-resistance page and computes whichever of R, S, L and ρ the parameter
 * selector marks as the result. The four fields are passed to the selector in one order, and the
 * selector's mode number picks the switch case in both the click handler and describe's evaluate.
 * The handler works from the text fields, taking S in mm² and converting it to m² where a formula
 * needs it, while evaluate reads S in m². The material picker writes a preset ρ into its field,
 * and computing S also updates the wire-diameter label.
 */
#include "circuits/resistance_page.h"

#include <iterator>

#include "circuits/resistance_formulas.h"

namespace vt {

namespace {

// Materials and what choosing one writes into the ρ field. Glass shows a range and gives its lower
// end; rubber drops the "~".
constexpr Preset kMaterials[] = {
    {"srebro, 1,59E-8", "1,59E-8"}, {"miedź, 1,7E-8", "1,7E-8"},
    {"złoto, 2,44E-8", "2,44E-8"},  {"aluminium, 2,82E-8", "2,82E-8"},
    {"nikiel, 6,99E-8", "6,99E-8"}, {"żelazo, 10E-8", "10E-8"},
    {"platyna, 11E-8", "11E-8"},    {"ołów, 22E-8", "22E-8"},
    {"węgiel, 3,5E-5", "3,5E-5"},   {"german, 0,46", "0,46"},
    {"krzem, 640", "640"},          {"szkło, 1E10 - 10E14", "1E10"},
    {"guma, ~1E13", "1E13"},        {"siarka, 1E15", "1E15"},
};
// Sizes the drop-down so that every material shows without scrolling.
constexpr int kMaterialCount = static_cast<int>(std::size(kMaterials));
// Index of the copper entry, whose ρ equals the field's default 1,7e-8.
constexpr int kCopper = 1;

// The mode numbers follow the order in which the fields are passed to the selector and in which
// describe lists its modes.
constexpr int kModeR = 0, kModeS = 1, kModeL = 2, kModeRho = 3;

// Labels left of the fields, fields in one column, the two pictures and the
// diameter on the right.
constexpr int kFieldLeft = 128, kFieldWidth = 64, kRightColumn = 198;

}  // namespace

ResistancePage::ResistancePage(Form& window, Control& sheet) : Page(window, sheet) {
    heading(4, 4, "Opór elektryczny");
    marker_ = &marker("Label93", kRightColumn, 6);

    label({}, 4, 28, "R[Ω]");
    // R starts as the computed field, matching mode 0.
    resistance_ = &resultField("Edit19", {kFieldLeft, 24, kFieldWidth, 21}, "0,085", "opór");
    label({}, 4, 52, "S, pole [mm²]");
    crossSection_ =
        &inputField("Edit12", {kFieldLeft, 48, kFieldWidth, 21}, "4", "pole powierzchni przekroju");
    label({}, 4, 76, "L[m]");
    length_ = &inputField("Edit13", {kFieldLeft, 72, kFieldWidth, 21}, "20", "długość przewodu");
    label({}, 4, 100, "ρ, rezystywnosc [Ωm]");
    resistivity_ =
        &inputField("Edit21", {kFieldLeft, 96, kFieldWidth, 21}, "1,7e-8", "rezystywność");
    // Each mode computes one field, the one at the same position in the list.
    selector_ = &selector("Image66", {kFieldLeft + 40, 0, 24, 24},
                          {resistance_, crossSection_, length_, resistivity_},
                          {{resistance_}, {crossSection_}, {length_}, {resistivity_}},
                          [this] { Image66Click(); });
    // The material list only makes sense while ρ is an input.
    selector_->afterClick = [this](int mode) { materials_->setEnabled(mode != kModeRho); };

    // Choosing a material writes its preset value into the ρ field.
    materials_ = &presetPicker("ComboBox5", {4, 122, kFieldLeft + kFieldWidth - 4, 21}, kMaterials,
                               *resistivity_);
    materials_->setHint("wybrane materiały");
    materials_->setDropDownCount(kMaterialCount);

    picture({}, {kRightColumn, 24, 75, 54}, "resistance_wire.svg");
    picture({}, {kRightColumn, 82, 75, 38}, "resistance_section.svg");
    diameter_ = &label("Label265", kRightColumn, 126, "d = 2,309mm");

    label({}, 4, 150, "R - opór elektryczny; ");
    label({}, 4, 163, "S - pole powierzchni przekroju; ");
    label({}, 4, 176, "L - długość przewodu; ");
    label({}, 4, 189, "d - średnica przewodu; ");
    label({}, 206, 150, "R=ρ·L/S ");
    label({}, 206, 163, "S=ρ·L/R; ");
    label({}, 206, 176, "L=R·S/ρ ");
    label({}, 206, 189, "S=π·r² ");

    calculation("But_opor_elektryczny", {resistance_, crossSection_, length_, resistivity_},
                [this] { But_opor_elektrycznyClick(); });
}

// The wire diameter (Label265) stays undescribed: only the S mode writes it,
// and the other modes leave it as it was, so it is neither a result of every
// mode nor anything a mode reads.
std::optional<PageCalculation> ResistancePage::describe() const {
    PageCalculation calculation;
    // S is described in mm² with the factor 10⁻⁶, while the other three fields are already in SI
    // units.
    calculation.fields = {
        {"Edit19", FieldRole::Switchable, Quantity::Resistance, "Ω", 1, "R[Ω]"},
        {"Edit12", FieldRole::Switchable, Quantity::Area, "mm²", conductor::kSquareMetresPerMm2,
         "S, pole [mm²]"},
        {"Edit13", FieldRole::Switchable, Quantity::Length, "m", 1, "L[m]"},
        {"Edit21", FieldRole::Switchable, Quantity::Resistivity, "Ωm", 1, "ρ, rezystywnosc [Ωm]"},
    };
    calculation.modes = {
        {"R z S, L, ρ", {"Edit19"}},
        {"S z R, L, ρ", {"Edit12"}},
        {"L z R, S, ρ", {"Edit13"}},
        {"ρ z R, S, L", {"Edit21"}},
    };
    // Unlike the click handler, this uses S as received, without the mm² conversion.
    calculation.evaluate = [](const FieldValues& in, std::size_t mode) {
        FieldValues out;
        switch (mode) {
            case kModeR: {
                const Real s = in.number("Edit12");
                const Real l = in.number("Edit13"), rho = in.number("Edit21");
                out.numbers["Edit19"] = conductor::resistance(s, l, rho).value();
                break;
            }
            case kModeS: {
                const Real r = in.number("Edit19");
                const Real l = in.number("Edit13"), rho = in.number("Edit21");
                const Real mm2 = conductor::crossSectionMm2(r, l, rho);
                // crossSectionMm2 yields mm²; the factor 10⁻⁶ turns it back into m², the unit in
                // which the other cases read Edit12.
                out.numbers["Edit12"] = (mm2 * conductor::kSquareMetresPerMm2).value();
                break;
            }
            case kModeL: {
                const Real r = in.number("Edit19");
                const Real s = in.number("Edit12"), rho = in.number("Edit21");
                out.numbers["Edit13"] = conductor::length(r, s, rho).value();
                break;
            }
            // Covers kModeRho and any higher index.
            default: {
                const Real r = in.number("Edit19");
                const Real s = in.number("Edit12"), l = in.number("Edit13");
                out.numbers["Edit21"] = conductor::resistivity(r, s, l).value();
                break;
            }
        }
        return out;
    };
    return calculation;
}

void ResistancePage::refillMaterials() {
    // Clearing first keeps repeated calls from stacking a second set of the fourteen entries.
    materials_->clear();
    for (const Preset& material : kMaterials) materials_->addItem(material.item);
    materials_->setDropDownCount(kMaterialCount);
    materials_->setItemIndex(kCopper);
}

void ResistancePage::But_opor_elektrycznyClick() {
    calculate(*marker_, [this] {
        // Only the selected mode's field is written; the other fields keep what the user typed.
        switch (selector_->mode()) {
            case kModeR: {
                // The field shows mm² but the formula needs m²: 4 mm² becomes 4e-6 m², and with L
                // = 20 and ρ = 1,7e-8 this gives R = 0,085.
                const Real s = number(*crossSection_) * conductor::kSquareMetresPerMm2;
                const Real l = number(*length_);
                const Real rho = number(*resistivity_);
                showRounded(*resistance_, 10, conductor::resistance(s, l, rho));
                break;
            }
            case kModeS: {
                const Real r = number(*resistance_);
                const Real l = number(*length_);
                const Real rho = number(*resistivity_);
                // No conversion here, because crossSectionMm2 already yields mm², the unit that
                // both the field and showDiameter take.
                const Real s = conductor::crossSectionMm2(r, l, rho);
                showRounded(*crossSection_, 10, s);
                // The diameter label is refreshed only in this mode, from the newly computed S.
                showDiameter(s);
                break;
            }
            case kModeL: {
                const Real r = number(*resistance_);
                const Real s = number(*crossSection_) * conductor::kSquareMetresPerMm2;
                const Real rho = number(*resistivity_);
                showRounded(*length_, 10, conductor::length(r, s, rho));
                break;
            }
            case kModeRho: {
                const Real r = number(*resistance_);
                const Real s = number(*crossSection_) * conductor::kSquareMetresPerMm2;
                const Real l = number(*length_);
                showRounded(*resistivity_, 10, conductor::resistivity(r, s, l));
                break;
            }
        }
    });
}

// The diameter of a round wire of cross-section S [mm²], in mm, switching to
// m and then km for large values.
void ResistancePage::showDiameter(Real crossSection) {
    // Each later setText overwrites the one before, so the text with the largest unit whose
    // threshold d exceeds is the one left: S = 4 mm² leaves about 2,257 mm, while d = 2500 mm is
    // shown in m.
    const Real d = conductor::wireDiameter(crossSection);
    diameter_->setText("d = " + roundedText(3, d) + "mm");
    if (d > 1000) diameter_->setText("d = " + roundedText(3, d * 0.001) + "m");
    if (d > 1000000) diameter_->setText("d = " + roundedText(3, d * 1e-6) + "km");
}

void ResistancePage::Image66Click() { selector_->click(); }

}  // namespace vt
