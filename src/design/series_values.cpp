#include "design/series_values.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>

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
    const int first = static_cast<int>(std::floor(std::log10(low))) - 1;
    const int last = static_cast<int>(std::floor(std::log10(high))) + 1;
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
    const double decadeStart = std::pow(10.0, std::floor(std::log10(value)));
    const std::vector<double> candidates =
        seriesValuesBetween(valuesPerDecade, decadeStart / 10, decadeStart * 10);
    return *std::min_element(candidates.begin(), candidates.end(), [value](double a, double b) {
        return std::fabs(std::log(a / value)) < std::fabs(std::log(b / value));
    });
}

}  // namespace vt
