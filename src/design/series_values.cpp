#include "design/series_values.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>

#include "design/decade.h"
#include "resistor/eseries_values.h"

namespace vt {

namespace {

std::vector<double> decadeFromText(const char* values) {
    std::vector<double> decade;
    std::istringstream cells(values);
    std::string cell;
    std::getline(cells, cell, ',');  // the header, "e12"
    while (std::getline(cells, cell, ',')) decade.push_back(std::stoi(cell) / 100.0);
    return decade;
}

}  // namespace

const std::vector<int>& seriesSizes() {
    static const std::vector<int> sizes = [] {
        std::vector<int> list;
        for (const ESeries& series : eSeriesTable()) list.push_back(series.count);
        return list;
    }();
    return sizes;
}

std::vector<std::string> seriesNames() {
    std::vector<std::string> names;
    for (int size : seriesSizes()) names.push_back(std::string("E").append(std::to_string(size)));
    return names;
}

const std::vector<double>& seriesDecade(int valuesPerDecade) {
    static const std::map<int, std::vector<double>> decades = [] {
        std::map<int, std::vector<double>> table;
        for (const ESeries& series : eSeriesTable())
            table[series.count] = decadeFromText(series.values);
        return table;
    }();
    const auto found = decades.find(valuesPerDecade);
    if (found == decades.end()) throw std::invalid_argument("no such E series");
    return found->second;
}

std::vector<double> seriesValuesBetween(int valuesPerDecade, double low, double high) {
    const std::vector<double>& decade = seriesDecade(valuesPerDecade);
    std::vector<double> values;
    if (!(low > 0) || !(high >= low) || !std::isfinite(high)) return values;
    const int first = decadeOf(low) - 1;
    const int last = decadeOf(high) + 1;
    for (int exponent = first; exponent <= last; ++exponent) {
        const double scale = std::pow(10.0, exponent);
        for (double mantissa : decade) {
            // Rounded to the figures the series has, so 4,7 * 1000 is 4700 exactly.
            const double value = std::round(mantissa * 100) * scale / 100;
            if (value >= low * (1 - 1e-12) && value <= high * (1 + 1e-12)) values.push_back(value);
        }
    }
    return values;
}

double nearestSeriesValue(int valuesPerDecade, double value) {
    if (!(value > 0) || !std::isfinite(value))
        throw std::invalid_argument("a series value needs a positive finite number");
    const std::vector<double>& decade = seriesDecade(valuesPerDecade);
    // Worked on the mantissa, so the ends of the double range need no value
    // beyond them: the neighbours are the decade's values, its last value one
    // decade down and 10 (the next decade's first).
    const int exponent = decadeOf(value);
    const double mantissa = value / std::pow(10.0, exponent);
    double best = 10;
    auto consider = [&](double candidate) {
        if (std::fabs(std::log(candidate / mantissa)) < std::fabs(std::log(best / mantissa)))
            best = candidate;
    };
    consider(decade.back() / 10);
    for (double candidate : decade) consider(candidate);
    if (best == 10) return std::pow(10.0, exponent + 1);
    // Rounded to the figures the series has, as seriesValuesBetween does.
    return std::round(best * 100) * std::pow(10.0, exponent) / 100;
}

}  // namespace vt
