// A converter-sized grid: the form the converter fills from a large file, a
// heading row, then rows of ten generated cells ("w<row>k<col>") appended in
// bulk. The view's scrolling benchmark times it and the GUI test
// test_grid_scrolling checks where each way of scrolling lands on it.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "controls/all.h"

namespace vt::bench {

inline constexpr int kConverterCols = 10;

inline std::string converterCellText(int col, int row) {
    std::string text = "w";
    text += std::to_string(row);
    text += 'k';
    text += std::to_string(col);
    return text;
}

// A form with the grid "s" of ROWS rows, the heading row among them.
inline std::unique_ptr<Form> converterGridForm(Services& services, int rows) {
    auto form = std::make_unique<Form>("Form1", services);
    form->setLoading(true);
    form->setBounds({0, 0, 640, 420});
    auto& grid = form->add<StringGrid>("s", *form, {0, 0, 620, 400});
    grid.setColCount(kConverterCols);
    grid.setRowCount(1);
    grid.setFixedCols(0);
    for (int c = 0; c < kConverterCols; ++c) grid.setCell(c, 0, "kolumna " + std::to_string(c));
    grid.reserveRows(rows);
    std::vector<std::string> texts(kConverterCols);
    std::vector<std::string_view> fields(kConverterCols);
    for (int r = 1; r < rows; ++r) {
        for (int c = 0; c < kConverterCols; ++c) fields[c] = texts[c] = converterCellText(c, r);
        grid.appendRow(fields);
    }
    form->setLoading(false);
    return form;
}

}  // namespace vt::bench
