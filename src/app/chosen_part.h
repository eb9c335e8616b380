// A part the user has chosen in a catalogue page's list, as the page shows
// it: the type and the record beside it (a record grid's title and value
// rows, or a table's column titles beside the chosen row's cells). The
// printout, the text copy and the command line read a catalogue through it.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace vt {

struct ChosenPart {
    std::string type;  // "IRF540"; empty when nothing is chosen
    std::vector<std::pair<std::string, std::string>> record;  // title, value
};

}  // namespace vt
