// What a calculator page's fields hold, and its calculation as one call.
//
// Every calculator page describes its fields beside its controls: which
// control, whether it is typed (an input), computed (a result) or either (a
// selector or check box switches it), the quantity it holds with the unit and
// scale the page shows it in (Edit24 holds capacitance in µF: scale 1e-6),
// and the label a person reads beside it. It also offers its calculation as
// one pure call: the inputs of a mode, in SI units, give that mode's results,
// in SI units, the same numbers the page shows before it rounds them.
//
// The workbench features (the session, the finder, printing, standard values
// and tolerance spreads) work over these descriptions only, never page by
// page. The description is plain data; evaluating it touches no control.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace vt {

enum class Quantity {
    Resistance,     // Ω
    Capacitance,    // F
    Inductance,     // H
    Voltage,        // V
    Current,        // A
    Power,          // W
    Frequency,      // Hz
    Time,           // s
    Ratio,          // a fraction: 1 is 100 %
    Length,         // m
    Area,           // m²
    Volume,         // m³
    Mass,           // kg
    Count,          // a whole number: turns, teeth, steps
    Angle,          // rad
    Charge,         // C
    Energy,         // J
    Resistivity,    // Ω·m
    Level,          // dB
    Speed,          // m/s
    AngularSpeed,   // rad/s
    Torque,         // N·m
    Force,          // N
    Temperature,    // K (differences: °C)
    Dimensionless,  // a plain number: a factor, a coefficient
    Text,           // not a number: a name, a code, a marking
};

enum class FieldRole {
    Input,       // always typed
    Result,      // always computed
    Switchable,  // typed or computed, as the page's selector or check box says
};

struct FieldDescription {
    std::string control;  // the control's name: "Edit24"
    FieldRole role = FieldRole::Input;
    Quantity quantity = Quantity::Dimensionless;
    std::string unit;   // as the page shows it: "µF", "kΩ", "%"; empty for none
    double scale = 1;   // the SI value of one shown unit: µF → 1e-6
    std::string label;  // the page's own label beside the field
    // A column of a table instead of one field: each data row below the
    // table's header rows holds one value, as many as the user has entered.
    int column = -1;

    bool isList() const { return column >= 0; }
};

// Values keyed by control name: numbers in SI units, the texts of the
// fields whose quantity is Text, and the values of table columns.
struct FieldValues {
    std::map<std::string, double, std::less<>> numbers;
    std::map<std::string, std::string, std::less<>> texts;
    std::map<std::string, std::vector<double>, std::less<>> lists = {};

    // The number of CONTROL; a missing one is a programming error.
    double number(std::string_view control) const;
    const std::string& text(std::string_view control) const;
    const std::vector<double>& list(std::string_view control) const;
};

// One way the page computes: the fields it computes, all others described
// as inputs or switchable are its inputs.
struct CalculationMode {
    std::string name;                  // in the page's words: "R2 z V1, V2, R1"
    std::vector<std::string> results;  // the controls this mode computes
};

struct PageCalculation {
    std::vector<FieldDescription> fields;
    std::vector<CalculationMode> modes;  // at least one
    // The results of mode MODE for INPUTS (every input of that mode). Throws
    // as the page's calculation fails (bad number, division by zero, …).
    std::function<FieldValues(const FieldValues& inputs, std::size_t mode)> evaluate;

    const FieldDescription* field(std::string_view control) const;
    // Whether CONTROL is computed in MODE.
    bool computes(std::size_t mode, std::string_view control) const;
};

}  // namespace vt
