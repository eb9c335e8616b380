// The preferred-number series as numbers: the values of one decade between 1
// and 10 (E12: 1,0 1,2 … 8,2), the decades to search for a target, and the
// nearest series value to any number.
#pragma once

#include <string>
#include <vector>

namespace vt {

// Values per decade of E6 … E192, in that order.
const std::vector<int>& seriesSizes();

// "E6" … "E192", in the order of seriesSizes().
std::vector<std::string> seriesNames();

// The decade of a series (its size one of seriesSizes()), ascending, from 1
// to below 10, exactly as the standard lists them (three figures).
const std::vector<double>& seriesDecade(int valuesPerDecade);

// Every value of the series from `low` to `high` inclusive (both > 0),
// ascending.
std::vector<double> seriesValuesBetween(int valuesPerDecade, double low, double high);

// The series value nearest to `value` (> 0) by ratio, looking at the decades
// either side too (9,7 of E12 rounds up to 10).
double nearestSeriesValue(int valuesPerDecade, double value);

}  // namespace vt
