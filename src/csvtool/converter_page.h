// The "*.Tabulon©" tab (TabSheet60): a delimited data file read into the
// table `s`, edited a row or column at a time, and turned into C++ lines that
// fill a VCL string grid with the same data; the lines can be copied or saved.
// The work itself lives in plain functions (csv_import.h, grid_code.h,
// text_save.h); the page reads its fields, reports in its status line and
// shows progress through the window's services during long steps.
#pragma once

#include <cstddef>
#include <string>

#include "app/page.h"
#include "csvtool/csv_import.h"

namespace vt {

class ConverterPage : public Page {
public:
    ConverterPage(Form& window, Control& sheet);

    // Start-up: the text area takes the whole generated text of a large table.
    void raiseTextCapacity();
    // Start-up: every column of the table (width − 25) / columns wide.
    void fitColumnsAtStart();

private:
    void buildFileLine(int width);
    int buildSettings(Panel& options);
    void buildCommands(Panel& options, int y);
    void buildTables(Panel& panel);
    void buildCode(int width, int height);

    void But_openClick();
    void UpDown2Click();
    void Button1Click();  // insert a column
    void Button2Click();  // delete a column
    void Button3Click();  // insert a row
    void Button4Click();  // delete a row
    void konwersja_ukosnikClick();
    void But_kopiujClick();
    void But_zapiszClick();
    void But_wyczyscClick();

    // The table takes the file's lines, or stays as it was when they do not
    // fit in memory.
    bool loadTable(const csv::CsvFile& file, char delimiter, int columns,
                   const csv::Progress& progress);
    // Whether the table may grow to ROWS × COLS; when not, the status says so.
    bool tableMayGrowTo(int rows, int cols);
    // Runs a change of the table's shape; when memory runs out the table is
    // as it was and the status says so. False then.
    template <class Change>
    bool reshape(Change&& change);

    // Every column of the table (width − 30) / columns wide, after each change
    // of the column count made by this tab.
    void fitColumns();
    void showColumnCount();
    void showRowCount(std::size_t rows);
    // The column count typed in Edit76, truncated toward zero, at least 1;
    // throws a Failure when it is not a number.
    int typedColumnCount() const;
    // The status line during a long step: "<step> - 42%".
    void showProgress(const std::string& step, std::size_t done, std::size_t total);

    Label* fileLine_ = nullptr;       // Label501
    Label* status_ = nullptr;         // Label494
    Edit* delimiter_ = nullptr;       // Edit78
    Edit* columns_ = nullptr;         // Edit76, with UpDown2
    UpDown* columnArrows_ = nullptr;  // UpDown2
    Label* rowCount_ = nullptr;       // Label492
    Edit* gridName_ = nullptr;        // Edit79
    RadioButton* byRows_ = nullptr;   // RadioButton4
    Label* countBefore_ = nullptr;    // Label495
    Label* countAfter_ = nullptr;     // Label496
    StringGrid* table_ = nullptr;     // s
    StringGrid* scratch_ = nullptr;   // s2, hidden
    RichEdit* code_ = nullptr;        // RichEdit1
};

}  // namespace vt
