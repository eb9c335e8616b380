// The parametric transistor search: both transistor catalogues (bipolar and
// field-effect) as one list of records with their ratings read as numbers,
// and the filter that picks the records meeting the user's conditions.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vt {

// The catalogues' kind texts: NPN and PNP (bipolar), MN and MP (MOSFET N/P
// channel), MND (dual-gate N-channel MOSFET), JN (N-channel junction FET);
// "-" or anything else is Unknown.
enum class TransistorKind { Npn, Pnp, MosfetN, MosfetP, JfetN, Unknown };

// The kind as the search shows it and offers it: "NPN", "PNP", "MOSFET N",
// "MOSFET P", "JFET N"; Unknown is "-".
std::string kindName(TransistorKind kind);
// The kinds a search may ask for, in the order the page offers them.
std::span<const TransistorKind> searchableKinds();

// One catalogue: its column titles and its rows' texts (titles' row left
// out). The set reads a few cells of each row; the whole row is split again
// only when a record is shown, so the catalogue is not held twice.
struct TransistorCatalogue {
    bool fieldEffect = false;  // the MOSFET catalogue (with its junction FETs)
    std::vector<std::string> titles;
    std::span<const std::string_view> rows;
};

// One transistor of either catalogue. The ratings are the ones a circuit
// limits: collector-emitter (bipolar) or drain-source voltage, collector or
// drain current, total power, and for field-effect types the on-resistance.
// A rating the catalogue gives as "-" or in a form that cannot be read is
// nothing, and then it never meets a limit.
struct TransistorRecord {
    const TransistorCatalogue* catalogue = nullptr;
    int row = 0;  // index into catalogue->rows
    TransistorKind kind = TransistorKind::Unknown;
    std::string typeText, packageText;
    std::string ratingTexts[4];          // voltage, current, power, detail
    std::optional<double> voltage;       // V
    std::optional<double> current;       // A
    std::optional<double> power;         // W
    std::optional<double> onResistance;  // Ω, field-effect types only

    // The row's cells, one per title.
    std::vector<std::string> cells() const;
    const std::string& type() const { return typeText; }
    const std::string& package() const { return packageText; }
    // The catalogue's texts of the ratings above, and of the figure that says
    // most about the part besides them: RDS(on) of a field-effect type, hfe
    // of a bipolar one.
    const std::string& voltageText() const { return ratingTexts[0]; }
    const std::string& currentText() const { return ratingTexts[1]; }
    const std::string& powerText() const { return ratingTexts[2]; }
    const std::string& detailText() const { return ratingTexts[3]; }
    bool isFieldEffect() const { return catalogue->fieldEffect; }
};

// The two catalogues and their records, field-effect types first, each
// catalogue in its row order. The records point into the catalogues, so the
// set is neither copied nor moved.
class TransistorSet {
public:
    // Row texts as the catalogues hold them: the titles' row first, then one
    // delimited text of 16 fields per transistor.
    TransistorSet(std::span<const std::string_view> mosfetRows,
                  std::span<const std::string_view> bipolarRows);
    TransistorSet(const TransistorSet&) = delete;
    TransistorSet& operator=(const TransistorSet&) = delete;

    const std::vector<TransistorRecord>& records() const { return records_; }
    // The distinct package texts, "-" left out, in natural order (TO3 before
    // TO18 before TO220).
    std::vector<std::string> packages() const;

private:
    TransistorCatalogue mosfets_;
    TransistorCatalogue bipolars_;
    std::vector<TransistorRecord> records_;
};

// The program's built-in catalogues, read once at the first call.
const TransistorSet& builtInTransistors();

// The conditions of a search; an unset one holds for every record.
struct TransistorFilter {
    std::optional<TransistorKind> kind;
    std::optional<std::string> package;     // exact catalogue text
    std::optional<double> minVoltage;       // V
    std::optional<double> minCurrent;       // A
    std::optional<double> minPower;         // W
    std::optional<double> maxOnResistance;  // Ω; bipolar types never meet it
};

bool matches(const TransistorRecord& record, const TransistorFilter& filter);

// The indexes of the matching records, in record order.
std::vector<int> search(std::span<const TransistorRecord> records, const TransistorFilter& filter);

}  // namespace vt
