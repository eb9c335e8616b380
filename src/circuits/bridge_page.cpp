#include "circuits/bridge_page.h"

#include "app/calculator.h"
#include "circuits/bridge_formulas.h"

namespace vt {

// The schematic (bridge.svg, drawn 1:1) shows the bridge as two dividers side
// by side: Rx over R3 on the left, R2 over R4 on the right, the supply U1 at
// the far left. The part names and fields sit beside their arms.
BridgePage::BridgePage(Form& window, Control& sheet) : Page(window, sheet) {
    picture({}, {58, 24, 142, 132}, "bridge.svg");
    heading(8, 6, "Mostek Wheatstone'a");

    label({}, 3, 84, "U1");
    u1_ = &inputField("Edit14", {20, 80, 34, 21}, "12");
    label({}, 126, 54, "Rx");
    r3_ = &inputField("Edit15", {78, 110, 44, 21}, "10000");
    label({}, 126, 114, "R3");
    label({}, 202, 54, "R2");
    r2_ = &inputField("Edit17", {217, 50, 46, 21}, "10000");
    label({}, 202, 114, "R4");
    r4_ = &inputField("Edit18", {217, 110, 46, 21}, "10000");

    label({}, 8, 164, "Rx=R2·R3/R4");
    rx_ = &label("Label149", 196, 164, "Rx = 10000");
    label({}, 8, 182, "U2=U1·[Rx/(R3+Rx)-R2/(R4+R2)]");
    u2_ = &label("Label148", 196, 182, "U2 = 0");
    marker_ = &marker("Label273", 196, 200);

    calculation("But_mostek_W", {u1_, r3_, r2_, r4_}, [this] { But_mostek_WClick(); });
}

namespace {

// The two results as the labels show them: Rx first, so that a failure of U2
// leaves Rx written.
std::string armText(Real r2, Real r3, Real r4) {
    return "Rx = " + roundedText(2, bridge::balancingArm(r2, r3, r4));
}

// Rx balances the bridge, so U2 is only floating-point residue, which the
// rounding removes.
std::string outputText(Real u1, Real r2, Real r3, Real r4) {
    const Real rx = bridge::balancingArm(r2, r3, r4);
    return "U2 = " + roundedText(3, bridge::output(u1, rx, r2, r3, r4));
}

}  // namespace

// Both results are label texts; the resistors are named by the schematic.
std::optional<PageCalculation> BridgePage::describe() const {
    PageCalculation calculation;
    calculation.fields = {
        {"Edit14", FieldRole::Input, Quantity::Voltage, "V", 1, "U1"},
        {"Edit15", FieldRole::Input, Quantity::Resistance, "Ω", 1, "R3"},
        {"Edit17", FieldRole::Input, Quantity::Resistance, "Ω", 1, "R2"},
        {"Edit18", FieldRole::Input, Quantity::Resistance, "Ω", 1, "R4"},
        {"Label149", FieldRole::Result, Quantity::Text, "", 1, "Rx=R2·R3/R4"},
        {"Label148", FieldRole::Result, Quantity::Text, "", 1, "U2=U1·[Rx/(R3+Rx)-R2/(R4+R2)]"},
    };
    calculation.modes = {{"Rx i U2 z U1, R2, R3, R4", {"Label149", "Label148"}}};
    calculation.evaluate = [](const FieldValues& in, std::size_t) {
        const Real u1 = in.number("Edit14"), r2 = in.number("Edit17"), r3 = in.number("Edit15"),
                   r4 = in.number("Edit18");
        FieldValues out;
        out.texts["Label149"] = armText(r2, r3, r4);
        out.texts["Label148"] = outputText(u1, r2, r3, r4);
        return out;
    };
    return calculation;
}

void BridgePage::But_mostek_WClick() {
    const bool done = calculate(*marker_, [this] {
        const Real u1 = number(*u1_), r2 = number(*r2_), r3 = number(*r3_), r4 = number(*r4_);
        rx_->setText(armText(r2, r3, r4));
        u2_->setText(outputText(u1, r2, r3, r4));
    });
    // On this page the marker keeps its message as hint after a good run too.
    if (done) marker_->setHint(kMarkerHint);
}

}  // namespace vt
