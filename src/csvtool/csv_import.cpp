/*
 * Reads a delimited data file into one decoded text plus a list of line views, refusing any path
 * that is not a regular file, not text, or too big for the memory budget, then cuts lines into
 * trimmed cells and builds the converter's table from them. readCsvFile runs in a fixed order:
 * readRegularFile fills a byte buffer, decodedBound and fitsInMemory weigh decoding, takeFileText
 * decodes, lineCount weighs the view array, and splitFileLineViews cuts. The views point into one
 * heap string held by a shared_ptr. loadIntoGrid turns each line into cells through lineCells,
 * builds a CellStore aside, and hands it to the grid only at the end.
 */
#include "csvtool/csv_import.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <new>
#include <stdexcept>

#include "app/grid_text.h"
#include "csvtool/file_descriptor.h"
#include "csvtool/memory_budget.h"
#include "csvtool/text_decoding.h"

namespace vt::csv {

namespace {

// Codes 1 to 32 count as blanks; NUL (code 0) is not one, so trimming never strips it.
bool isBlank(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 1 && byte <= 32;
}

// Calls LINE(start, length) for every line of TEXT, as splitFileLines cuts them.
template <class Line>
void forEachLine(std::string_view text, const Progress& progress, Line&& line) {
    std::size_t start = 0;
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '\r' && c != '\n') continue;
        line(start, i - start);
        // A CR followed by LF is one break: for "a\r\nb", i moves on to the LF, start becomes 3,
        // and LINE sees (0,1) and then (3,1).
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
        // Progress is counted in lines but reported in bytes: after every kProgressStride-th break
        // it hears where the next line starts, out of the text's size.
        if (progress && ++count % kProgressStride == 0) progress(start, text.size());
    }
    // Text after the last break is a line of its own; a text ending in a break adds no empty last
    // line, and an empty text gives no lines.
    if (start < text.size()) line(start, text.size() - start);
}

// A dry run of the same cutting, so the line array can be weighed and reserved before it is built.
std::size_t lineCount(std::string_view text) {
    std::size_t count = 0;
    forEachLine(text, {}, [&](std::size_t, std::size_t) { ++count; });
    return count;
}

// Must run straight after the failing call, before anything else can change errno.
std::string why(const std::string& what) { return what + ": " + std::strerror(errno); }

// The whole content of a regular file, or why not.
std::optional<std::string> readRegularFile(const std::string& path, std::string& bytes,
                                           const Progress& progress) {
    // Non-blocking, so that opening a FIFO without a writer returns at once
    // and is then refused for what it is.
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (file.get() < 0) return why("cannot open " + path);
    struct stat info {};
    if (::fstat(file.get(), &info) != 0) return why("cannot read " + path);
    if (S_ISDIR(info.st_mode)) return path + " is a folder";
    if (!S_ISREG(info.st_mode)) return path + " is no regular file";
    // A negative st_size is taken as zero; the buffer then starts empty and grows through the
    // one-byte probe below.
    const auto size = static_cast<std::size_t>(std::max<off_t>(info.st_size, 0));
    if (!fitsInMemory(size)) return path + " does not fit in memory";
    // Reserving the stated size lets the loop tell, by size reaching capacity, when the file has
    // given all it claimed.
    bytes.reserve(size);

    constexpr std::size_t kChunk = std::size_t{1} << 20;
    for (;;) {
        if (bytes.size() == bytes.capacity()) {
            // As much as the file said it holds: one byte more tells whether
            // it grew meanwhile or is a kernel file that tells no size.
            char next = 0;
            const ssize_t got = ::read(file.get(), &next, 1);
            // End of file exactly at the stated size, the common case, ends here without growing
            // the buffer.
            if (got == 0) break;
            if (got < 0) {
                if (errno == EINTR) continue;
                return why("cannot read " + path);
            }
            // Growth at least doubles and adds at least kChunk, so a file that states size 0 grows
            // to at least 1 MiB on its first probe byte; each growth is weighed again before it is
            // reserved.
            const std::size_t wanted = std::max(bytes.capacity() * 2, bytes.size() + kChunk);
            if (!fitsInMemory(wanted)) return path + " does not fit in memory";
            bytes.reserve(wanted);
            bytes.push_back(next);
            continue;
        }
        const std::size_t before = bytes.size();
        // Reads at most kChunk at a time and never past capacity, so the resize does not
        // reallocate.
        const std::size_t room = std::min(bytes.capacity() - before, kChunk);
        bytes.resize(before + room);
        const ssize_t got = ::read(file.get(), bytes.data() + before, room);
        // Shrinks back to what this read actually gave; on an error nothing from this call is
        // kept.
        bytes.resize(before + static_cast<std::size_t>(std::max<ssize_t>(got, 0)));
        if (got < 0) {
            if (errno == EINTR) continue;
            return why("cannot read " + path);
        }
        if (got == 0) break;
        // Bytes read are capped at the stated size and reported out of twice that size, so reading
        // fills only the first half of the progress.
        if (progress && size > 0) progress(std::min(bytes.size(), size), 2 * size);
    }
    return std::nullopt;
}

// The most new memory decoding takes for these BYTES: UTF-8 keeps their
// memory, UTF-16 takes at most three bytes for every two, Windows-1250 at
// most three for each byte above ASCII.
std::size_t decodedBound(std::string_view bytes) {
    // UTF-16: each two-byte unit becomes at most three UTF-8 bytes, so 10 bytes are bound at 15.
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF"))
        return saturatingMulAdd(bytes.size() / 2, 3);
    if (isValidUtf8(bytes)) return 0;
    const auto high = static_cast<std::size_t>(
        std::count_if(bytes.begin(), bytes.end(), [](char c) { return c & 0x80; }));
    // Windows-1250: two extra bytes for each high byte on top of a full copy, so 100 bytes with 10
    // high ones are bound at 120.
    return saturatingMulAdd(high, 2, bytes.size());
}

}  // namespace

std::vector<std::string> splitFileLines(std::string_view text, const Progress& progress) {
    std::vector<std::string> lines;
    forEachLine(text, progress, [&](std::size_t start, std::size_t length) {
        lines.emplace_back(text.substr(start, length));
    });
    return lines;
}

std::vector<std::string_view> splitFileLineViews(std::string_view text, const Progress& progress) {
    std::vector<std::string_view> lines;
    // Reserving the exact count avoids regrowing an array whose size readCsvFile has already
    // weighed against memory.
    lines.reserve(lineCount(text));
    forEachLine(text, progress, [&](std::size_t start, std::size_t length) {
        lines.push_back(text.substr(start, length));
    });
    return lines;
}

CsvFile readCsvFile(const std::string& path, const Progress& progress) {
    CsvFile result;
    try {
        std::string bytes;
        // The assignment is also the test: any error from readRegularFile becomes the result's
        // error.
        if ((result.error = readRegularFile(path, bytes, progress))) return result;
        if (!fitsInMemory(decodedBound(bytes))) {
            result.error = path + " does not fit in memory";
            return result;
        }
        std::optional<std::string> text = takeFileText(std::move(bytes));
        // takeFileText took the bytes by move; swapping with an empty string frees whatever the
        // moved-from string may still hold.
        std::string().swap(bytes);  // the raw bytes are no longer needed while the lines are cut
        if (!text) {
            result.error = path + " holds no text (NUL bytes)";
            return result;
        }
        // One string_view per line is the last large allocation, so it is weighed before it is
        // made.
        if (!fitsInMemory(saturatingMulAdd(lineCount(*text), sizeof(std::string_view)))) {
            result.error = path + " does not fit in memory";
            return result;
        }
        // The text moves into shared ownership before the views are taken, so they point into the
        // string the CsvFile keeps.
        auto shared = std::make_shared<const std::string>(std::move(*text));
        const std::size_t half = shared->size();
        // Cutting fills the second half: bytes cut are shifted by the text size and reported out
        // of twice that.
        result.lines = splitFileLineViews(*shared, [&](std::size_t done, std::size_t) {
            if (progress) progress(half + done, 2 * half);
        });
        result.text = std::move(shared);
    } catch (const std::bad_alloc&) {
        // Discards any partial text and lines, so the caller sees only the error.
        result = CsvFile{};
        result.error = path + " does not fit in memory";
    }
    return result;
}

std::string trimBlanks(std::string_view text) {
    std::size_t first = 0;
    // Trims from both ends toward each other; an all-blank text gives an empty string.
    std::size_t last = text.size();
    while (first < last && isBlank(text[first])) ++first;
    while (last > first && isBlank(text[last - 1])) --last;
    return std::string(text.substr(first, last - first));
}

std::vector<std::string> lineCells(std::string_view line, char delimiter, int columns) {
    std::vector<std::string> fields = splitDelimited(std::string(line), delimiter, '"');
    // Fields beyond COLUMNS are dropped; a zero or negative COLUMNS keeps none.
    if (fields.size() > static_cast<std::size_t>(std::max(columns, 0)))
        fields.resize(static_cast<std::size_t>(std::max(columns, 0)));
    for (auto& field : fields) field = trimBlanks(field);
    return fields;
}

std::size_t tableBytes(std::size_t lines, int columns, std::size_t textBytes) {
    // Every cell is an 8-byte slot; long texts go to an arena that may double
    // once while it grows.
    const std::size_t cells = saturatingMulAdd(std::max<std::size_t>(lines, 1),
                                               static_cast<std::size_t>(std::max(columns, 1)));
    return saturatingMulAdd(cells, 8, saturatingMulAdd(textBytes, 2));
}

void loadIntoGrid(StringGrid& grid, std::span<const std::string_view> lines, char delimiter,
                  int columns, const Progress& progress) {
    columns = std::max(columns, 1);
    // Row indices are int, so a longer file is refused before anything is built.
    if (lines.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()))
        throw std::length_error("more lines than a table holds");
    CellStore cells;
    cells.setCols(columns);
    cells.reserve(static_cast<int>(lines.size()), 0);
    std::vector<std::string_view> fields;
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const std::vector<std::string> texts = lineCells(lines[index], delimiter, columns);
        // fields only views texts, which stays alive until this iteration ends.
        fields.assign(texts.begin(), texts.end());
        cells.appendRow(fields);
        report(progress, index + 1, lines.size());
    }
    // An empty file still yields one row.
    if (lines.empty()) cells.setRows(1);
    // Only here does the grid change; any throw above leaves it as it was.
    grid.takeCells(std::move(cells));
}

void loadIntoGrid(StringGrid& grid, const std::vector<std::string>& lines, char delimiter,
                  int columns, const Progress& progress) {
    // The views point into the caller's strings, which outlive this call.
    const std::vector<std::string_view> views(lines.begin(), lines.end());
    loadIntoGrid(grid, views, delimiter, columns, progress);
}

}  // namespace vt::csv
