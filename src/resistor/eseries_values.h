// The six preferred-number series E6 to E192 of IEC 60063 as the program holds
// them: one delimited text per series (its grid's header, then the values as
// three significant figures from 100 to 988), with the names the resistor
// page shows for each.
#pragma once

#include <string>
#include <vector>

namespace vt {

struct ESeries {
    const char* grid;    // the grid on the "Szeregi E" page, also its header text
    int count;           // values per decade
    const char* prefix;  // put before the nearest value on the resistor page
    const char* name;    // shown beside the series track bar
    const char* values;  // the grid's column text: header, then the values
};

// E6, E12, E24, E48, E96, E192, in that order.
const std::vector<ESeries>& eSeriesTable();

// The series the resistor page's series track bar selects (1 = E6 … 6 = E192);
// positions outside the range give the nearest end.
const ESeries& eSeriesAt(int position);

}  // namespace vt
