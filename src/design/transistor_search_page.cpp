#include "design/transistor_search_page.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <span>
#include <string>
#include <utility>

#include "app/failures.h"
#include "app/grid_text.h"
#include "design/description_parts.h"

namespace vt {

namespace {

constexpr const char* kAnyKind = "wszystkie";
constexpr const char* kAnyPackage = "dowolna";
constexpr const char* kCountPrefix = "znaleziono: ";
constexpr const char* kNoSubstitutes = "brak zamienników w katalogu";
constexpr const char* kNoSuchType = "brak takiego typu w katalogu";
constexpr const char* kUnknownRating = "?";

constexpr int kResultTitleRow = 0;
constexpr int kRightColumn = 538;  // the record and the substitutes, right of the list
constexpr int kRowHeight = 17;
constexpr int kRecordRows = 16;  // one per catalogue column

// The list's columns: the type, its kind and package, then the ratings the
// filters compare, as the catalogue writes them.
struct ResultColumn {
    const char* title;
    int width;
};
constexpr ResultColumn kResultColumns[] = {
    {"Typ", 76},   {"Rodzaj", 72}, {"Obudowa", 72},     {"UCE/UDS", 62},
    {"IC/ID", 62}, {"Ptot", 62},   {"RDS(on)/hfe", 84},
};
constexpr int kResultCols = static_cast<int>(std::size(kResultColumns));
constexpr int kVoltageCol = 3, kCurrentCol = 4, kPowerCol = 5, kDetailCol = 6;
// The substitutes' list: the same columns, narrower, and how many of the
// compared ratings the catalogue does not give.
constexpr ResultColumn kSubstituteColumns[] = {
    {"Typ", 61},   {"Rodzaj", 63}, {"Obudowa", 54},     {"UCE/UDS", 56},
    {"IC/ID", 43}, {"Ptot", 52},   {"RDS(on)/hfe", 68}, {"Nieznane", 53},
};
constexpr int kUnknownCountCol = kResultCols;

using ShownCells = std::array<std::string, kResultCols>;

// A type's row in either list, as the catalogue writes it.
ShownCells shownCells(const TransistorRecord& record) {
    return {record.type(),        kindName(record.kind), record.package(),   record.voltageText(),
            record.currentText(), record.powerText(),    record.detailText()};
}

// A list of types: titles in the fixed row, the whole row chosen, read-only.
void setUpList(StringGrid& grid, std::span<const ResultColumn> columns) {
    const int count = static_cast<int>(columns.size());
    grid.setColCount(count);
    grid.setRowCount(2);
    grid.setFixedCols(0);
    grid.setFixedRows(1);
    for (int col = 0; col < count; ++col) {
        grid.setColWidth(col, columns[static_cast<size_t>(col)].width);
        grid.setCell(col, kResultTitleRow, columns[static_cast<size_t>(col)].title);
    }
    grid.setDefaultRowHeight(kRowHeight);
    grid.setColor(clBtnFace);
    grid.setCol(0);
    grid.setRowSelect(true);
    grid.setScrollBars(ScrollBars::Vertical);
}

// ROWS rows below the titles; a grid with a fixed row keeps one more, empty,
// when there are none. Its first row chosen.
void resizeList(StringGrid& grid, int rows) {
    grid.setRowCount(std::max(rows, 1) + 1);
    if (rows == 0) clearRow(grid, 1);
    grid.setRow(1);
}

// An empty field sets no condition; false when the text is no value (a
// range such as "1/2" is no limit either).
bool readLimit(const std::string& text, Unit unit, std::optional<double>& limit) {
    limit.reset();
    if (text.find_first_not_of(" \t") == std::string::npos) return true;
    if (text.find('/') != std::string::npos) return false;
    limit = readCatalogueValue(text, unit);
    return limit.has_value();
}

// The kind list: "wszystkie", then every kind a search may ask for.
std::vector<std::string> kindItems() {
    std::vector<std::string> kinds = {kAnyKind};
    for (TransistorKind kind : searchableKinds()) kinds.push_back(kindName(kind));
    return kinds;
}

// The package list: "dowolna", then `packages`.
std::vector<std::string> packageItems(const std::vector<std::string>& packages) {
    std::vector<std::string> items = {kAnyPackage};
    items.insert(items.end(), packages.begin(), packages.end());
    return items;
}

// The typed limits, in the order of TransistorFilter.
struct LimitTexts {
    std::string minVoltage;
    std::string minCurrent;
    std::string minPower;
    std::string maxOnResistance;
};

// The filter for the kind and package items chosen (0: any) and the typed
// limits; nothing when a limit cannot be read.
std::optional<TransistorFilter> filterFor(int kindIndex, int packageIndex,
                                          const std::vector<std::string>& packages,
                                          const LimitTexts& limits) {
    TransistorFilter filter;
    if (kindIndex > 0) filter.kind = searchableKinds()[static_cast<size_t>(kindIndex - 1)];
    if (packageIndex > 0) filter.package = packages[static_cast<size_t>(packageIndex - 1)];
    if (!readLimit(limits.minVoltage, Unit::Volt, filter.minVoltage) ||
        !readLimit(limits.minCurrent, Unit::Ampere, filter.minCurrent) ||
        !readLimit(limits.minPower, Unit::Watt, filter.minPower) ||
        !readLimit(limits.maxOnResistance, Unit::Ohm, filter.maxOnResistance))
        return std::nullopt;
    return filter;
}

std::string countText(std::size_t found) { return kCountPrefix + std::to_string(found); }

}  // namespace

// Filters on top in two rows (choices left, limits right), the marker after
// them; below, the list with its count, and the chosen record on its right;
// under the record, the substitutes.
TransistorSearchPage::TransistorSearchPage(Form& window, Control& sheet)
    : CataloguePage(window, sheet) {
    heading(8, 6, "Wyszukiwarka tranzystorów");

    buildChoices();
    buildLimits();
    buildResults();
    buildRecord();
    buildSubstitutes();

    calculation("tsSearch", {minVoltage_, minCurrent_, minPower_, maxOnResistance_},
                [this] { tsSearchClick(); });
}

// The kind and package choices.
void TransistorSearchPage::buildChoices() {
    label({}, 8, 36, "Rodzaj:");
    kind_ = &add<ComboBox>("tsKind", {70, 32, 110, 21});
    kind_->setStyle(ComboStyle::DropDownList);
    kind_->setHint("Rodzaj tranzystora: bipolarny NPN lub PNP, MOSFET z kanałem N lub P, JFET");
    kind_->onChange = [this] { tsSearchClick(); };

    label({}, 8, 64, "Obudowa:");
    package_ = &add<ComboBox>("tsPackage", {70, 60, 110, 21});
    package_->setStyle(ComboStyle::DropDownList);
    package_->setHint("Obudowa tak, jak ją podaje katalog");
    package_->setDropDownCount(20);
    package_->onChange = [this] { tsSearchClick(); };
}

// The limits, the marker after them and the note on how they are read.
void TransistorSearchPage::buildLimits() {
    label({}, 200, 36, "UCE/UDS min [V]:");
    minVoltage_ = &inputField("tsMinVoltage", {318, 32, 64, 21}, "",
                              "Najmniejsze dopuszczalne napięcie kolektor-emiter lub dren-źródło");
    label({}, 200, 64, "IC/ID min [A]:");
    minCurrent_ = &inputField("tsMinCurrent", {318, 60, 64, 21}, "",
                              "Najmniejszy dopuszczalny prąd kolektora lub drenu, np. 500m");
    label({}, 400, 36, "Ptot min [W]:");
    minPower_ = &inputField("tsMinPower", {512, 32, 64, 21}, "",
                            "Najmniejsza dopuszczalna moc strat, np. 800m");
    label({}, 400, 64, "RDS(on) max [Ω]:");
    maxOnResistance_ =
        &inputField("tsMaxRdsOn", {512, 60, 64, 21}, "",
                    "Największa rezystancja kanału w stanie włączenia; tylko tranzystory polowe");
    marker_ = &marker("tsMarker", 588, 36);

    auto& note = label({}, 8, 90,
                       "Puste pole – bez warunku. Liczby także z literą mnożnika: 500m, 1,5k. "
                       "Wartości nieodczytane z katalogu nie spełniają żadnego warunku.");
    restyle(note, FontChange().color(clGray));
}

// The list of transistors found, with its count.
void TransistorSearchPage::buildResults() {
    count_ = &label("tsCount", 8, 114, "znaleziono: 0");
    results_ = &add<StringGrid>("tsResults", {8, 132, 514, 552});
    setUpList(*results_, kResultColumns);
    results_->setHint("Wybierz tranzystor, aby zobaczyć wszystkie jego dane");
    results_->onCurrentRowChange = [this](int) { showRecord(chosenRecord()); };
}

// The chosen transistor's catalogue record.
void TransistorSearchPage::buildRecord() {
    label({}, kRightColumn, 114, "Dane z katalogu:");
    record_ =
        &add<StringGrid>("tsRecord", {kRightColumn, 132, 258, kRecordRows * (kRowHeight + 1) + 4});
    record_->setColCount(2);
    record_->setRowCount(kRecordRows);
    record_->setFixedRows(1);
    record_->setFixedCols(0);
    record_->setColWidth(0, 120);
    record_->setColWidth(1, 134);
    record_->setDefaultRowHeight(kRowHeight);
    record_->setColor(clBtnFace);
    record_->setScrollBars(ScrollBars::None);
    // The current cell in the title row: no value looks chosen.
    record_->setRow(0);
}

// The type to replace, how many substitutes it has, and their list.
void TransistorSearchPage::buildSubstitutes() {
    auto& caption = label({}, kRightColumn, 440, "Zamienniki dla:");
    restyle(caption, FontChange().bold());
    subFor_ =
        &nameBox("tsSubFor", {kRightColumn + 104, 436, 110, 21}, [this] { tsSubForChange(); });
    subFor_->setDropDownCount(20);
    subCount_ = &label("tsSubCount", kRightColumn + 226, 440, "");

    auto& note = label({}, kRightColumn, 462,
                       "Ten sam rodzaj, parametry nie gorsze; najpierw ta sama obudowa. "
                       "? – brak w katalogu.");
    restyle(note, FontChange().color(clGray));

    substitutes_ = &add<StringGrid>("tsSubstitutes", {kRightColumn, 480, 476, 204});
    setUpList(*substitutes_, kSubstituteColumns);
    substitutes_->setHint("Wybierz zamiennik, aby zobaczyć wszystkie jego dane");
    substitutes_->onCurrentRowChange = [this](int) { showRecord(chosenSubstitute()); };
}

void TransistorSearchPage::start() {
    transistors_ = &builtInTransistors();
    kind_->setItems(kindItems());
    kind_->setItemIndex(0);

    packages_ = transistors_->packages();
    package_->setItems(packageItems(packages_));
    package_->setItemIndex(0);

    subFor_->setItems(typeNames(*transistors_));
    subFor_->setItemIndex(0);
    showSubstitutes();
    tsSearchClick();
}

// The search over the built-in catalogues; the page's answer is how many
// types meet the conditions (the list itself is a grid, not a field). The
// limits are typed with multiplier letters and may stay empty: texts. The
// substitutes are a look-up of one named type beside the search, a list
// with no field to compute, so they stay out of it.
std::optional<PageCalculation> TransistorSearchPage::describe() const {
    PageCalculation calculation;
    calculation.fields = {
        textField("tsKind", FieldRole::Input, "Rodzaj:"),
        textField("tsPackage", FieldRole::Input, "Obudowa:"),
        textField("tsMinVoltage", FieldRole::Input, "UCE/UDS min [V]:"),
        textField("tsMinCurrent", FieldRole::Input, "IC/ID min [A]:"),
        textField("tsMinPower", FieldRole::Input, "Ptot min [W]:"),
        textField("tsMaxRdsOn", FieldRole::Input, "RDS(on) max [Ω]:"),
        textField("tsCount", FieldRole::Result, "znaleziono"),
    };
    calculation.modes = {{"Liczba tranzystorów spełniających warunki", {"tsCount"}}};
    calculation.evaluate = [](const FieldValues& inputs, std::size_t) {
        const TransistorSet& transistors = builtInTransistors();
        const std::vector<std::string> packages = transistors.packages();
        const auto filter =
            filterFor(itemIndexOf(kindItems(), inputs.text("tsKind")),
                      itemIndexOf(packageItems(packages), inputs.text("tsPackage")), packages,
                      {inputs.text("tsMinVoltage"), inputs.text("tsMinCurrent"),
                       inputs.text("tsMinPower"), inputs.text("tsMaxRdsOn")});
        if (!filter) throw ConvertError("a limit of the search is no value");
        FieldValues results;
        results.texts["tsCount"] = countText(search(transistors.records(), *filter).size());
        return results;
    };
    return calculation;
}

std::optional<TransistorFilter> TransistorSearchPage::filterFromFields() const {
    return filterFor(
        kind_->itemIndex(), package_->itemIndex(), packages_,
        {minVoltage_->text(), minCurrent_->text(), minPower_->text(), maxOnResistance_->text()});
}

void TransistorSearchPage::tsSearchClick() {
    if (!transistors_) return;  // the catalogues are read at start
    const std::optional<TransistorFilter> filter = filterFromFields();
    if (filter) {
        clearMarker(*marker_);
        found_ = search(transistors_->records(), *filter);
        count_->setText(countText(found_.size()));
    } else {
        showMarker(*marker_);
        found_.clear();
        count_->setText("");
    }
    showResults();
}

void TransistorSearchPage::tsSubForChange() {
    if (!transistors_) return;  // the catalogues are read at start
    showSubstitutes();
    showRecord(chosenSubstitute());
}

std::optional<int> TransistorSearchPage::chosenRecord() const {
    const int index = results_->row() - 1;
    if (index < 0 || index >= static_cast<int>(found_.size())) return std::nullopt;
    return found_[static_cast<size_t>(index)];
}

std::optional<int> TransistorSearchPage::chosenSubstitute() const {
    const int index = substitutes_->row() - 1;
    if (index < 0 || index >= static_cast<int>(substitutesFound_.size())) return std::nullopt;
    return substitutesFound_[static_cast<size_t>(index)].record;
}

// A typed name completes to an item in the letter case the user typed, so
// the item names the type; a name no item completes may still be one (the
// completion let go of its item on a Backspace).
std::string TransistorSearchPage::namedType() const {
    const int index = subFor_->itemIndex();
    if (index >= 0 && index < static_cast<int>(subFor_->items().size()))
        return subFor_->items()[static_cast<size_t>(index)];
    return subFor_->text();
}

void TransistorSearchPage::showResults() {
    const int rows = static_cast<int>(found_.size());
    resizeList(*results_, rows);
    for (int row = 0; row < rows; ++row) {
        const auto index = static_cast<size_t>(found_[static_cast<size_t>(row)]);
        const ShownCells cells = shownCells(transistors_->records()[index]);
        for (int col = 0; col < kResultCols; ++col)
            results_->setCell(col, row + 1, cells[static_cast<size_t>(col)]);
    }
    showRecord(chosenRecord());
}

// A compared rating the catalogue does not give shows as unknown, never as
// the catalogue's "-", which elsewhere means no condition.
void TransistorSearchPage::showSubstitutes() {
    const std::string type = namedType();
    const std::optional<int> chosen = recordOfType(*transistors_, type);
    substitutesFound_ = chosen ? substitutes(*transistors_, *chosen) : std::vector<Substitute>{};
    if (!chosen)
        subCount_->setText(type.empty() ? "" : kNoSuchType);
    else if (substitutesFound_.empty())
        subCount_->setText(kNoSubstitutes);
    else
        subCount_->setText(countText(substitutesFound_.size()));

    const int rows = static_cast<int>(substitutesFound_.size());
    resizeList(*substitutes_, rows);
    for (int row = 0; row < rows; ++row) {
        const Substitute& s = substitutesFound_[static_cast<size_t>(row)];
        const TransistorRecord& record = transistors_->records()[static_cast<size_t>(s.record)];
        ShownCells cells = shownCells(record);
        const std::pair<RatingCheck, int> ratings[] = {{s.voltage, kVoltageCol},
                                                       {s.current, kCurrentCol},
                                                       {s.power, kPowerCol},
                                                       {s.onResistance, kDetailCol}};
        // Assigned as a string: GCC 12 warns (-Wrestrict) about the short literal.
        for (const auto& [check, col] : ratings)
            if (check == RatingCheck::Unknown)
                cells[static_cast<size_t>(col)] = std::string(kUnknownRating);
        for (int col = 0; col < kResultCols; ++col)
            substitutes_->setCell(col, row + 1, cells[static_cast<size_t>(col)]);
        const int unknown = s.unknownCount();
        substitutes_->setCell(kUnknownCountCol, row + 1,
                              unknown > 0 ? std::to_string(unknown) : std::string());
    }
}

void TransistorSearchPage::showRecord(std::optional<int> recordIndex) {
    if (!recordIndex) {
        clearCol(*record_, 0);
        clearCol(*record_, 1);
        return;
    }
    const TransistorRecord& record = transistors_->records()[static_cast<size_t>(*recordIndex)];
    const std::vector<std::string>& titles = record.catalogue->titles;
    const std::vector<std::string> cells = record.cells();
    for (int row = 0; row < kRecordRows; ++row) {
        const auto at = static_cast<size_t>(row);
        record_->setCell(0, row, at < titles.size() ? titles[at] : "");
        record_->setCell(1, row, at < cells.size() ? cells[at] : "");
    }
}

}  // namespace vt
