#include "design/transistor_search.h"

#include <algorithm>
#include <array>
#include <set>

#include "app/grid_text.h"
#include "catalog/catalog_rows.h"
#include "design/catalogue_units.h"

namespace vt {

namespace {

// Where each catalogue keeps what the search reads.
struct Columns {
    int kind, package, voltage, current, power, detail;
};
constexpr Columns kMosfetColumns = {1, 2, 4, 5, 7, 11};   // VDSmax, Idmax, PTOTmax, RDS(ON)
constexpr Columns kBipolarColumns = {1, 2, 5, 7, 9, 12};  // VCEmax, Icmax, PTOT, hfe

TransistorKind kindOf(const std::string& text) {
    if (text == "NPN") return TransistorKind::Npn;
    if (text == "PNP") return TransistorKind::Pnp;
    if (text == "MN" || text == "MND") return TransistorKind::MosfetN;
    if (text == "MP") return TransistorKind::MosfetP;
    if (text == "JN") return TransistorKind::JfetN;
    return TransistorKind::Unknown;
}

// Every row gets exactly one cell per title, as the catalogue pages' grids
// give it: missing fields are empty, surplus ones dropped.
std::vector<std::string> rowCells(const TransistorCatalogue& catalogue, size_t row) {
    std::vector<std::string> cells = splitDelimited(std::string(catalogue.rows[row]));
    cells.resize(catalogue.titles.size());
    return cells;
}

TransistorCatalogue readCatalogue(std::span<const std::string_view> rowTexts, bool fieldEffect) {
    TransistorCatalogue catalogue;
    catalogue.fieldEffect = fieldEffect;
    if (rowTexts.empty()) return catalogue;
    catalogue.titles = splitDelimited(std::string(rowTexts.front()));
    catalogue.rows = rowTexts.subspan(1);
    return catalogue;
}

void addRecords(const TransistorCatalogue& catalogue, const Columns& at,
                std::vector<TransistorRecord>& records) {
    if (catalogue.titles.size() <= static_cast<size_t>(at.detail)) return;
    for (size_t row = 0; row < catalogue.rows.size(); ++row) {
        std::vector<std::string> cells = rowCells(catalogue, row);
        TransistorRecord record;
        record.catalogue = &catalogue;
        record.row = static_cast<int>(row);
        record.kind = kindOf(cells[at.kind]);
        record.typeText = std::move(cells[0]);
        record.packageText = std::move(cells[at.package]);
        int i = 0;
        for (int column : {at.voltage, at.current, at.power, at.detail})
            record.ratingTexts[i++] = std::move(cells[column]);
        // A minimum is met only by the whole range, so ranges read low.
        record.voltage = readCatalogueValue(record.voltageText(), Unit::Volt, RangeEnd::Lower);
        record.current = readCatalogueValue(record.currentText(), Unit::Ampere, RangeEnd::Lower);
        record.power = readCatalogueValue(record.powerText(), Unit::Watt, RangeEnd::Lower);
        if (catalogue.fieldEffect)
            record.onResistance =
                readCatalogueValue(record.detailText(), Unit::Ohm, RangeEnd::Upper);
        records.push_back(std::move(record));
    }
}

// Letters compare as text, runs of digits as numbers: TO3 < TO18 < TO220.
bool naturalLess(const std::string& a, const std::string& b) {
    size_t i = 0, j = 0;
    auto digit = [](char c) { return c >= '0' && c <= '9'; };
    while (i < a.size() && j < b.size()) {
        if (digit(a[i]) && digit(b[j])) {
            size_t endA = i, endB = j;
            while (endA < a.size() && digit(a[endA])) ++endA;
            while (endB < b.size() && digit(b[endB])) ++endB;
            const std::string runA = a.substr(i, endA - i), runB = b.substr(j, endB - j);
            if (runA.size() != runB.size()) return runA.size() < runB.size();
            if (runA != runB) return runA < runB;
            i = endA;
            j = endB;
        } else {
            if (a[i] != b[j]) return a[i] < b[j];
            ++i;
            ++j;
        }
    }
    if ((a.size() - i) != (b.size() - j)) return a.size() - i < b.size() - j;
    return a < b;
}

bool atLeast(const std::optional<double>& rating, const std::optional<double>& limit) {
    return !limit || (rating && *rating >= *limit);
}

}  // namespace

std::string kindName(TransistorKind kind) {
    switch (kind) {
        case TransistorKind::Npn:
            return "NPN";
        case TransistorKind::Pnp:
            return "PNP";
        case TransistorKind::MosfetN:
            return "MOSFET N";
        case TransistorKind::MosfetP:
            return "MOSFET P";
        case TransistorKind::JfetN:
            return "JFET N";
        case TransistorKind::Unknown:
            break;
    }
    return "-";
}

std::span<const TransistorKind> searchableKinds() {
    static constexpr std::array<TransistorKind, 5> kKinds = {
        TransistorKind::Npn, TransistorKind::Pnp, TransistorKind::MosfetN, TransistorKind::MosfetP,
        TransistorKind::JfetN};
    return kKinds;
}

std::vector<std::string> TransistorRecord::cells() const {
    return rowCells(*catalogue, static_cast<size_t>(row));
}

TransistorSet::TransistorSet(std::span<const std::string_view> mosfetRows,
                             std::span<const std::string_view> bipolarRows)
    : mosfets_(readCatalogue(mosfetRows, true)), bipolars_(readCatalogue(bipolarRows, false)) {
    records_.reserve(mosfets_.rows.size() + bipolars_.rows.size());
    addRecords(mosfets_, kMosfetColumns, records_);
    addRecords(bipolars_, kBipolarColumns, records_);
}

std::vector<std::string> TransistorSet::packages() const {
    std::set<std::string> distinct;
    for (const TransistorRecord& record : records_)
        if (!isNoValue(record.package())) distinct.insert(record.package());
    std::vector<std::string> sorted(distinct.begin(), distinct.end());
    std::sort(sorted.begin(), sorted.end(), naturalLess);
    return sorted;
}

const TransistorSet& builtInTransistors() {
    static const TransistorSet set(mosfetRows(), bipolarRows());
    return set;
}

bool matches(const TransistorRecord& record, const TransistorFilter& filter) {
    if (filter.kind && record.kind != *filter.kind) return false;
    if (filter.package && record.package() != *filter.package) return false;
    if (filter.maxOnResistance &&
        !(record.onResistance && *record.onResistance <= *filter.maxOnResistance))
        return false;
    return atLeast(record.voltage, filter.minVoltage) &&
           atLeast(record.current, filter.minCurrent) && atLeast(record.power, filter.minPower);
}

std::vector<int> search(std::span<const TransistorRecord> records, const TransistorFilter& filter) {
    std::vector<int> found;
    for (size_t i = 0; i < records.size(); ++i)
        if (matches(records[i], filter)) found.push_back(static_cast<int>(i));
    return found;
}

}  // namespace vt
