// The "Wyszukiwarka tranzystorów" page (TabSheet67): both transistor
// catalogues searched by kind, package and minimum ratings (and a maximum
// on-resistance for field-effect types); the matching types in a list, and
// the whole catalogue record of the chosen one beside it.
#pragma once

#include <optional>
#include <vector>

#include "app/page.h"
#include "design/catalogue_units.h"
#include "design/transistor_search.h"

namespace vt {

class TransistorSearchPage : public Page {
public:
    TransistorSearchPage(Form& window, Control& sheet);

    // Start-up: the package list from the catalogues, then the first search
    // (every transistor).
    void start();

    std::optional<PageCalculation> describe() const override;

private:
    void buildChoices();
    void buildLimits();
    void buildResults();
    void buildRecord();

    // The search, run by every filter's change and the hidden button. A
    // filter that cannot be read shows the marker and empties the list and
    // the record, so no list stands under conditions it does not meet.
    void tsSearchClick();
    // The record of the list's current row, or nothing for an empty list.
    void showRecord();
    // The filter from the fields; nothing when one of them cannot be read.
    std::optional<TransistorFilter> filterFromFields() const;
    // The record index of the list's current row, if the list has one.
    std::optional<int> chosenRecord() const;
    // The found records into the list, its first row chosen: what the page
    // shows depends on the filters alone, not on the rows chosen before.
    void showResults();

    ComboBox* kind_ = nullptr;         // tsKind, "wszystkie" or a kind
    ComboBox* package_ = nullptr;      // tsPackage, "dowolna" or a package text
    Edit* minVoltage_ = nullptr;       // tsMinVoltage, U min [V]
    Edit* minCurrent_ = nullptr;       // tsMinCurrent, I min [A]
    Edit* minPower_ = nullptr;         // tsMinPower, P min [W]
    Edit* maxOnResistance_ = nullptr;  // tsMaxRdsOn, RDS(on) max [Ω]
    Label* marker_ = nullptr;          // tsMarker
    Label* count_ = nullptr;           // tsCount, "znaleziono: N"
    StringGrid* results_ = nullptr;    // tsResults, one matching type per row
    StringGrid* record_ = nullptr;     // tsRecord, titles and values of the chosen type

    const TransistorSet* transistors_ = nullptr;
    std::vector<std::string> packages_;  // tsPackage's items after "dowolna"
    std::vector<int> found_;             // record indexes of the list's rows
};

}  // namespace vt
