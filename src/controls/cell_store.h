// The cells of a text grid in two flat arrays, so that a table of a million
// rows costs little more than its text. Every cell is an 8-byte slot in a
// row-major matrix: a text of up to 7 bytes sits in the slot itself, a longer
// one in a shared character arena that the slot points into. Nothing is
// allocated per row or per cell.
//
// Texts are read as string views. A view stays valid until the store next
// changes (any write, resize, insertion or deletion).
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace vt {

class CellStore {
public:
    int cols() const { return cols_; }
    int rows() const { return rows_; }

    // A cell outside the store reads as empty; writing one is ignored.
    std::string_view get(int col, int row) const;
    void set(int col, int row, std::string_view text);

    // Changing a count keeps the cells that still fit and adds empty ones.
    void setCols(int cols);
    void setRows(int rows);

    // Empty rows (columns) inserted before AT, or deleted from AT on; the
    // cells after them move. AT and COUNT are clamped to the store.
    void insertRows(int at, int count);
    void eraseRows(int at, int count);
    void insertCols(int at, int count);
    void eraseCols(int at, int count);

    // Bulk loading: room for ROWS rows in all and TEXT_BYTES bytes of text,
    // then one row at a time at the bottom. FIELDS fill the new row from
    // column 0; fields beyond the last column are dropped.
    void reserve(int rows, size_t textBytes);
    void appendRow(std::span<const std::string_view> fields);

    // Bytes the store holds (arrays' capacity), for the memory figures.
    size_t memoryUse() const;
    // The most new memory that growing to ROWS × COLS (by setRows, setCols,
    // insertRows or insertCols) allocates at once, the old arrays still held.
    size_t growthBytes(int rows, int cols) const;

private:
    // One cell's slot. Short texts: bytes 0-6 hold the text, byte 7 its length
    // (0 to 7). Long texts: byte 7 has its top bit set; the slot holds the
    // text's arena offset (40 bits) and length (23 bits). A length that does
    // not fit is saturated and the true length precedes the text in the arena.
    struct Slot {
        unsigned char bytes[8] = {};
    };
    static_assert(sizeof(Slot) == 8);

    static bool isLong(const Slot& slot) { return slot.bytes[7] & 0x80; }
    static std::string_view textIn(const std::vector<char>& arena, const Slot& slot);
    std::string_view text(const Slot& slot) const { return textIn(arena_, slot); }
    Slot store(std::string_view text);
    // The arena bytes a long slot occupies (0 for a short one).
    size_t footprint(const Slot& slot) const;
    void release(const Slot& slot) { garbage_ += footprint(slot); }
    void releaseRange(size_t first, size_t count);

    Slot& slot(int col, int row) { return slots_[index(col, row)]; }
    size_t index(int col, int row) const {
        return static_cast<size_t>(row) * static_cast<size_t>(stride_) + static_cast<size_t>(col);
    }
    // Lays the matrix out again with STRIDE slots per row (at least cols_).
    void restride(int stride);
    // Rewrites the arena with only the texts still in use, once at least half
    // of it is garbage.
    void compactIfWasteful();

    int cols_ = 0;
    int rows_ = 0;
    int stride_ = 0;  // slots per row in slots_; columns beyond cols_ stay empty
    std::vector<Slot> slots_;
    std::vector<char> arena_;
    size_t garbage_ = 0;  // arena bytes no slot points to
};

}  // namespace vt
