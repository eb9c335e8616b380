#include "timers/cd4060_page.h"

#include <string>

#include "app/grid_text.h"
#include "app/units.h"
#include "timers/cd4060_formulas.h"

namespace vt {

namespace {

constexpr int kNameCol = 0;
constexpr int kDividerCol = 1;
constexpr int kResultCol = 2;
constexpr int kOutputRows = 10;  // Q14 … Q4, the outputs the chip brings out

// Column texts of the table's fixed columns: output Qn divides by 2^n.
constexpr const char* kOutputNames = "Q,Q14,Q13,Q12,Q10,Q9,Q8,Q7,Q6,Q5,Q4";
constexpr const char* kDividers = "P,16384,8192,4096,1024,512,256,128,64,32,16";

std::string periodText(int digits, Real period) { return "T=" + roundedText(digits, period) + "s"; }

std::string frequencyText(int digits, Real period) {
    return "f=" + roundedText(digits, cd4060::frequency(period)) + "Hz";
}

}  // namespace

// The schematic (cd4060.svg, 1:1 with the page) shows the chip's pins and the
// oscillator's R1, R2 and C; the R2 field sits right above R2, the C field
// right below C. The table fills the lower left, the results the lower right.
Cd4060Page::Cd4060Page(Form& window, Control& sheet) : Page(window, sheet) {
    heading(8, 2, "Timer na 4060");
    marker_ = &marker("Label312", 256, 2);
    picture({}, {4, 20, 276, 164}, "cd4060.svg");

    label({}, 150, 44, "R1=(2÷10)·R2");
    r2_ = &inputField("Edit43", {157, 86, 50, 21}, "2200");
    label({}, 211, 90, "R2");
    capacitance_ = &inputField("Edit44", {157, 160, 50, 21}, "0,1");
    label({}, 211, 164, "µF");

    label({}, 152, 192, "T=2,2·R2·C ");
    period_ = &label("Label313", 152, 212, "Label313");
    frequency_ = &label("Label314", 152, 230, "Label314");

    precision_ = &add<UpDown>("UpDown1", {152, 252, 34, 17});
    precision_->setOrientation(Orientation::Horizontal);
    precision_->setRange(-3, 9);
    precision_->setPosition(4);
    precision_->setHint("Precyzja");
    precision_->onButton = [this](UpDownButton) { UpDown1Click(); };
    frequencies_ = &checkBox("CheckBox1", {196, 252, 60, 17}, "f(Hz)", false);
    frequencies_->onClick = [this] { But_4060_Click(); };

    outputs_ = &add<StringGrid>("sg4060", {2, 170, 146, 190});
    outputs_->setColCount(3);
    outputs_->setRowCount(kOutputRows + 1);
    outputs_->setFixedCols(2);
    outputs_->setFixedRows(1);
    outputs_->setColWidth(kNameCol, 24);
    outputs_->setColWidth(kDividerCol, 34);
    outputs_->setColWidth(kResultCol, 83);
    outputs_->setDefaultRowHeight(16);
    outputs_->setColor(clBtnFace);
    outputs_->setScrollBars(ScrollBars::None);
    outputs_->setEditable(true);
    outputs_->setAlwaysShowEditor(true);
    outputs_->setCol(kResultCol);

    calculation("But_4060_", {r2_, capacitance_}, [this] { But_4060_Click(); });
}

std::optional<PageCalculation> Cd4060Page::describe() const {
    PageCalculation calculation;
    calculation.fields = {
        {"Edit43", FieldRole::Input, Quantity::Resistance, "Ω", 1, "R2"},
        {"Edit44", FieldRole::Input, Quantity::Capacitance, "µF", kMicro, "C"},
        {"Label313", FieldRole::Result, Quantity::Text, "", 1, "T"},
        {"Label314", FieldRole::Result, Quantity::Text, "", 1, "f"},
    };
    calculation.modes = {{"T, f z R2, C", {"Label313", "Label314"}}};
    calculation.evaluate = [digits = precision_->position()](const FieldValues& in, std::size_t) {
        const Real period = cd4060::period(in.number("Edit43"), in.number("Edit44"));
        FieldValues out;
        out.texts["Label313"] = periodText(digits, period);
        out.texts["Label314"] = frequencyText(digits, period);
        return out;
    };
    return calculation;
}

void Cd4060Page::fillTable() {
    setColDelimited(*outputs_, kNameCol, kOutputNames);
    setColDelimited(*outputs_, kDividerCol, kDividers);
    But_4060_Click();
}

void Cd4060Page::UpDown1Click() { But_4060_Click(); }

// The table's dividers are read back from the grid on every run; the results
// use the unrounded period.
void Cd4060Page::But_4060_Click() {
    calculate(*marker_, [this] {
        const int digits = precision_->position();
        const Real period = cd4060::period(number(*r2_), number(*capacitance_) * kMicro);
        period_->setText(periodText(digits, period));
        frequency_->setText(frequencyText(digits, period));
        const bool inHertz = frequencies_->checked();
        outputs_->setCell(kResultCol, 0, inHertz ? "f [Hz]" : "T[s]");
        for (int row = 1; row <= kOutputRows; ++row) {
            const Real divider = StrToFloat(outputs_->cell(kDividerCol, row));
            const Real result = inHertz ? cd4060::outputFrequency(period, divider)
                                        : cd4060::outputPeriod(period, divider);
            outputs_->setCell(kResultCol, row, roundedText(digits, result));
        }
    });
}

}  // namespace vt
