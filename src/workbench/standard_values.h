// The standard values around any described value: for each E series the
// nearest series value at or below it and at or above it, with the error of
// taking either, so a computed 72,1 kΩ reads "E24: 68k −5,7 % · 75k +4,0 %".
#pragma once

#include <string>
#include <vector>

#include "app/page_fields.h"

namespace vt::workbench {

struct SeriesNeighbours {
    int valuesPerDecade;       // 6 … 192
    double below;              // the largest series value <= the value
    double above;              // the smallest series value >= the value
    double belowErrorPercent;  // (below - value) / value · 100, <= 0
    double aboveErrorPercent;  // (above - value) / value · 100, >= 0
};

// One entry per series E6 … E192, in that order; a value that is itself a
// series value has it as both neighbours with no error. Nothing for a value
// that is not positive and finite.
std::vector<SeriesNeighbours> seriesNeighbours(double value);

// "E24: 68k −5,7 % · 75k +4,0 %": the values in the notation of parts lists
// for QUANTITY (resistance "4k7", capacitance "4n7", inductance "4µ7"), the
// errors with one decimal and a real minus sign; one value when both are the
// same: "E24: 68k 0,0 %".
std::string neighboursText(const SeriesNeighbours& neighbours, Quantity quantity);

// An error in per cent as the list writes it: "+4,0", "−5,7" (U+2212),
// "0,0"; one decimal, signed as rounded.
std::string errorWithOneDecimal(double percent);

// Whether standard values make sense for FIELD: a single resistance,
// capacitance or inductance.
bool offersStandardValues(const FieldDescription& field);

}  // namespace vt::workbench
