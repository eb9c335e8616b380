/*
 * Builds the C++ text that refills a VCL string grid from the converter's table: a header with the
 * grid's sizes, one DelimitedText assignment per row or column, and a closing comment. Each cell
 * becomes a delimited field, quoted when needed, and is written straight into the output through
 * LiteralWriter, which also escapes it for a C++ string literal and counts characters before and
 * after escaping. estimatedSize sizes a single reservation of the output before any of it is
 * written.
 */
#include "csvtool/grid_code.h"

#include "csvtool/text_decoding.h"

namespace vt::csv {

namespace {

constexpr std::string_view kFirstLine = "//kod dla C++ z biblioteką VCL\n";

bool needsQuotes(std::string_view cell) {
    for (char c : cell) {
        const auto byte = static_cast<unsigned char>(c);
        // A blank would also end an unquoted field, so it forces quotes just as a comma or a
        // double quote does.
        if (c == '"' || c == ',' || (byte >= 1 && byte <= 32)) return true;
    }
    return false;
}

// Writes a delimited text straight into the literal being built, escaping as
// it goes, and counts the characters before and after escaping.
class LiteralWriter {
public:
    LiteralWriter(std::string& out, GeneratedCode& counts) : out_(out), counts_(counts) {}

    void put(char c) {
        if (c == '"' || c == '\\') {
            out_ += '\\';
            ++counts_.charactersAfter;
        }
        out_ += c;
        // Only ASCII and UTF-8 lead bytes are counted, so a two-byte character such as é counts
        // once; an added backslash counts only after escaping.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            ++counts_.charactersBefore;
            ++counts_.charactersAfter;
        }
    }

    // Gives the same text as escapeForLiteral(delimitedField(cell)) without temporary strings: the
    // cell a"b is written as \"a\"\"b\".
    void field(std::string_view cell) {
        if (!needsQuotes(cell)) {
            for (char c : cell) put(c);
            return;
        }
        put('"');
        for (char c : cell) {
            if (c == '"') put('"');
            put(c);
        }
        put('"');
    }

    // The line break that ends each delimited text counts as one character.
    void endOfLine() {
        ++counts_.charactersBefore;
        ++counts_.charactersAfter;
    }

private:
    std::string& out_;
    GeneratedCode& counts_;
};

std::size_t estimatedSize(const StringGrid& grid, const CodeOptions& options) {
    std::size_t cells = 0;
    for (int row = 0; row < grid.rowCount(); ++row)
        for (int col = 0; col < grid.colCount(); ++col) cells += grid.cellView(col, row).size();
    // One generated line per row in ByRows, per column otherwise.
    const auto lines = static_cast<std::size_t>(
        options.layout == CodeLayout::ByRows ? grid.rowCount() : grid.colCount());
    const auto count =
        static_cast<std::size_t>(grid.rowCount()) * static_cast<std::size_t>(grid.colCount());
    // Quotes and their escapes can at most double a cell; a comma per cell;
    // a fixed head per line.
    return 2 * cells + 3 * count + lines * (options.gridName.size() + 48) + 256;
}

}  // namespace

std::string delimitedField(std::string_view cell) {
    // Cells with nothing to quote are returned unchanged.
    if (!needsQuotes(cell)) return std::string(cell);
    std::string field = "\"";
    for (char c : cell) {
        if (c == '"') field += '"';
        field += c;
    }
    field += '"';
    return field;
}

std::string escapeForLiteral(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (char c : text) {
        // The reservation is only a lower bound; each escape grows the string past it.
        if (c == '"' || c == '\\') escaped += '\\';
        escaped += c;
    }
    return escaped;
}

GeneratedCode generateCode(const StringGrid& grid, const CodeOptions& options,
                           const Progress& progress) {
    GeneratedCode code;
    std::string& out = code.text;
    // estimatedSize bounds the output from above, so appends usually grow in place even for a
    // large table.
    out.reserve(estimatedSize(grid, options));
    const bool byRows = options.layout == CodeLayout::ByRows;
    const std::string& name = options.gridName;

    out += kFirstLine;
    out +=
        "//Wstawianie danych do tabeli: " + name + (byRows ? " - wierszami\n" : " - kolumnami\n");
    out += name + "->ColCount = " + std::to_string(grid.colCount()) + "; //ilość kolumn\n";
    out += name + "->RowCount = " + std::to_string(grid.rowCount()) + "; //ilość wierszy\n";

    // ByRows walks rows and puts a row's columns on one line; ByColumns swaps them. cellView takes
    // the column first, then the row.
    const int lines = byRows ? grid.rowCount() : grid.colCount();
    const int cellsPerLine = byRows ? grid.colCount() : grid.rowCount();
    const std::string head = name + (byRows ? "->Rows[" : "->Cols[");
    LiteralWriter writer(out, code);
    for (int line = 0; line < lines; ++line) {
        out += head;
        out += std::to_string(line);
        out += "]->DelimitedText = \"";
        const std::string_view first = byRows ? grid.cellView(0, line) : grid.cellView(line, 0);
        if (cellsPerLine == 1 && first.empty()) {  // an empty line would be no field at all
            // Two escaped quotes make the DelimitedText a single empty quoted field rather than an
            // empty string.
            writer.put('"');
            writer.put('"');
        } else {
            for (int i = 0; i < cellsPerLine; ++i) {
                if (i > 0) writer.put(',');
                writer.field(byRows ? grid.cellView(i, line) : grid.cellView(line, i));
            }
        }
        // Counts the line break that ends each delimited text.
        writer.endOfLine();
        out += "\";\n";
        // report passes on only every kProgressStride-th line.
        report(progress, static_cast<std::size_t>(line) + 1, static_cast<std::size_t>(lines));
    }
    out += "//KONIEC\n";
    return code;
}

}  // namespace vt::csv
