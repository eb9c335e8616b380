// An ordered list of text lines without a length limit, like the window's
// scratch list SharedList. Adding appends; an empty text stays empty. It is
// filled from delimited texts and read or written as lines by the same rules
// as a grid row or column (app/grid_text.h).
#pragma once

#include <string>
#include <vector>

namespace vt {

class StringList {
public:
    void add(const std::string& item) { items_.push_back(item); }
    void clear() { items_.clear(); }
    // Counts and indexes are int, like the grid's, so callers loop with int.
    int size() const { return static_cast<int>(items_.size()); }
    bool empty() const { return items_.empty(); }
    std::string& operator[](int index) { return items_[static_cast<size_t>(index)]; }
    const std::string& operator[](int index) const { return items_[static_cast<size_t>(index)]; }
    const std::vector<std::string>& items() const { return items_; }

    // Empties the list and appends the fields of a delimited text.
    void setDelimitedText(const std::string& text, char delimiter = ',', char quote = '"');
    // Every item followed by CR LF.
    std::string text() const;
    // Empties the list and appends the lines of LINES (CR LF, lone CR or lone LF
    // end a line; a break at the very end adds no empty line).
    void setText(const std::string& lines);

private:
    std::vector<std::string> items_;
};

}  // namespace vt
