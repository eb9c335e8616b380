// The converter's four numbered commands and the copy button.
#include <algorithm>
#include <exception>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "app/numtext.h"
#include "controls/failure.h"
#include "csvtool/converter_page.h"
#include "csvtool/csv_import.h"
#include "csvtool/grid_code.h"
#include "csvtool/memory_budget.h"
#include "csvtool/text_save.h"

namespace vt {

namespace {

// Step names shown in the status line ahead of each progress percentage.
constexpr const char* kOpening = "otwieranie pliku";
constexpr const char* kConverting = "konwersja";
constexpr const char* kSaving = "zapis do pliku";

// An empty delimiter field means the comma. The splitting rules work on
// bytes, so a delimiter outside ASCII cannot be used.
std::optional<char> delimiterOf(const std::string& field) {
    // Only the first byte of the field is used, so "; x" gives ';'. The lead byte of a multi-byte
    // character gives no delimiter, and opening then fails.
    if (field.empty()) return ',';
    if (static_cast<unsigned char>(field[0]) >= 0x80) return std::nullopt;
    return field[0];
}

std::string countText(std::size_t count) { return IntToStr(static_cast<std::int64_t>(count)); }

}  // namespace

void ConverterPage::But_openClick() {
    const std::optional<std::string> path = window().services().openFileName({});
    // With no path chosen, only the file line reports it; the table, the code and the status stay
    // as they were.
    if (!path) {
        fileLine_->setText("Plik: !!! - nie otwarto wybranego pliku");
        return;
    }
    fileLine_->setText("Plik: " + *path);

    // Everything is read and checked before the table changes.
    const BusyScope busy(window().services());
    // Reading is the first half of the progress shown, filling the table the second.
    const auto reading = [this](std::size_t done, std::size_t total) {
        showProgress(kOpening, done, 2 * total);
    };
    const auto filling = [this](std::size_t done, std::size_t total) {
        showProgress(kOpening, total + done, 2 * total);
    };
    // These defaults fail the check below: if typedColumnCount throws, columns stays 0 and no file
    // is read, and if the delimiter is refused, the file is never read.
    int columns = 0;
    std::optional<char> delimiter;
    csv::CsvFile file;
    try {
        columns = typedColumnCount();
        delimiter = delimiterOf(delimiter_->text());
        if (delimiter) {
            // Shows 0% before the read starts.
            reading(0, 1);
            file = csv::readCsvFile(*path, reading);
        }
    } catch (const Failure&) {}
    // loadTable runs last, so any earlier failure leaves the table untouched, and loadTable itself
    // refuses before touching the grid when the estimated size does not fit.
    if (columns < 1 || !delimiter || file.error || !loadTable(file, *delimiter, columns, filling)) {
        status_->setText("!!! - problemy z otworzeniem pliku");
        return;
    }
    showRowCount(file.lines.size());
    fitColumns();
    // The old code was generated from the previous table, so it is cleared.
    code_->clear();
    status_->setText("otwieranie pliku - OK");
}

bool ConverterPage::loadTable(const csv::CsvFile& file, char delimiter, int columns,
                              const csv::Progress& progress) {
    const std::size_t textBytes = file.text ? file.text->size() : 0;
    // The estimate covers the rows, the columns and the file text; a null text counts as 0 bytes.
    if (!csv::fitsInMemory(csv::tableBytes(file.lines.size(), columns, textBytes))) return false;
    try {
        csv::loadIntoGrid(*table_, file.lines, delimiter, columns, progress);
    } catch (const std::bad_alloc&) {
        return false;
    } catch (const std::length_error&) {
        return false;
    }
    return true;
}

void ConverterPage::konwersja_ukosnikClick() {
    const BusyScope busy(window().services());
    try {
        // Cleared first, so a failure later in the conversion leaves the text area empty rather
        // than showing code from an earlier table.
        code_->clear();
        csv::CodeOptions options;
        options.gridName = gridName_->text();
        options.layout = byRows_->checked() ? csv::CodeLayout::ByRows : csv::CodeLayout::ByColumns;
        // Generating is the first half of the progress shown, cutting the
        // text into the text area's lines the second: for a large table the
        // cutting alone takes long enough to need its own progress.
        csv::GeneratedCode code =
            csv::generateCode(*table_, options, [this](std::size_t done, std::size_t total) {
                showProgress(kConverting, done, 2 * total);
            });
        countBefore_->setText("Ilość znaków przed dod. \\ : " + countText(code.charactersBefore));
        countAfter_->setText("Ilość znaków po dodaniu \\ : " + countText(code.charactersAfter));
        std::vector<std::string> lines =
            csv::splitFileLines(code.text, [this](std::size_t done, std::size_t total) {
                showProgress(kConverting, total + done, 2 * total);
            });
        // Frees the generated text's buffer now; from here only the split lines hold the code
        // until setLines takes them.
        std::string().swap(code.text);
        code_->setLines(std::move(lines));
        status_->setText("konwersja - OK");
    } catch (const std::exception&) {
        status_->setText("!!! - problemy z konwersją");
    }
}

void ConverterPage::But_kopiujClick() {
    try {
        std::string text;
        // Lines are joined with LF, one after the last line too; an empty text area puts an empty
        // string on the clipboard.
        for (const std::string& line : code_->lines()) {
            text += line;
            text += '\n';
        }
        window().services().setClipboardText(text);
        status_->setText("kopiowanie do schowka - OK");
    } catch (const std::exception&) {
        status_->setText("!!! - nie skopiowano");
    }
}

void ConverterPage::But_zapiszClick() {
    const std::optional<std::string> path = window().services().saveFileName({}, {});
    if (!path) {
        status_->setText("!!! nie zapisano do pliku");
        return;
    }
    const BusyScope busy(window().services());
    std::optional<std::string> error;
    try {
        // An exception is turned into an error just like an error saveText returns; only whether
        // there is one chooses the status.
        error = csv::saveText(*path, code_->lines(), [this](std::size_t done, std::size_t total) {
            showProgress(kSaving, done, total);
        });
    } catch (const std::exception& failure) {
        error = failure.what();
    }
    status_->setText(error ? "!!! - problem z zapisem do pliku" : "zapis do pliku - OK");
}

void ConverterPage::But_wyczyscClick() {
    try {
        code_->clear();
        // Only the first five rows stay, so only they need emptying.
        table_->setRowCount(std::min(table_->rowCount(), 5));
        scratch_->setRowCount(std::min(scratch_->rowCount(), 5));
        for (int row = 0; row < table_->rowCount(); ++row) {
            scratch_->setCell(0, row, {});
            for (int col = 0; col < table_->colCount(); ++col) table_->setCell(col, row, {});
        }
        // Brings the row count back to five, even when the table had fewer.
        table_->setRowCount(5);
        scratch_->setRowCount(5);
        // typedColumnCount may throw a Failure after the cells are emptied; the status then
        // reports the failure with the rows already reset.
        table_->setColCount(typedColumnCount());
        fitColumns();
        status_->setText("kasowanie - OK");
    } catch (const Failure&) {
        status_->setText("!!! - kasowanie");
    }
}

}  // namespace vt
