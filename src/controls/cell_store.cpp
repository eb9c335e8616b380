#include "controls/cell_store.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <stdexcept>
#include <string>

namespace vt {

namespace {

constexpr size_t kShortMax = 7;
constexpr uint64_t kMaxOffset = (uint64_t{1} << 40) - 1;
// The largest length a slot holds; this value itself marks a longer text
// whose true length is the 8 bytes before it in the arena.
constexpr size_t kSaturated = (size_t{1} << 23) - 1;
constexpr size_t kLengthPrefix = 8;
// Garbage below this is never worth a pass over the whole table.
constexpr size_t kCompactFloor = size_t{1} << 16;

template <typename T>
bool pointsInto(const std::vector<T>& v, const void* p) {
    const auto* first = reinterpret_cast<const char*>(v.data());
    const auto* last = first + v.size() * sizeof(T);
    const auto* q = static_cast<const char*>(p);
    return !v.empty() && std::less_equal<>()(first, q) && std::less<>()(q, last);
}

uint64_t readBytes(const unsigned char* bytes, int count) {
    uint64_t value = 0;
    for (int i = count - 1; i >= 0; --i) value = (value << 8) | bytes[i];
    return value;
}

void writeBytes(unsigned char* bytes, int count, uint64_t value) {
    for (int i = 0; i < count; ++i, value >>= 8) bytes[i] = static_cast<unsigned char>(value);
}

}  // namespace

// Long slot layout: bytes 0-4 the offset, bytes 5-6 the length's low 16 bits,
// byte 7 the top bit and the length's high 7 bits.
std::string_view CellStore::textIn(const std::vector<char>& arena, const Slot& slot) {
    if (!isLong(slot)) return {reinterpret_cast<const char*>(slot.bytes), slot.bytes[7]};
    const uint64_t offset = readBytes(slot.bytes, 5);
    const size_t length = readBytes(slot.bytes + 5, 2) | (size_t{slot.bytes[7] & 0x7Fu} << 16);
    const char* start = arena.data() + offset;
    if (length == kSaturated) {
        uint64_t full = 0;
        std::memcpy(&full, start, kLengthPrefix);
        return {start + kLengthPrefix, static_cast<size_t>(full)};
    }
    return {start, length};
}

size_t CellStore::footprint(const Slot& slot) const {
    if (!isLong(slot)) return 0;
    const size_t length = text(slot).size();
    return length >= kSaturated ? length + kLengthPrefix : length;
}

CellStore::Slot CellStore::store(std::string_view text) {
    Slot slot;
    if (text.size() <= kShortMax) {
        // An empty view may carry a null pointer, which memcpy may not take.
        if (!text.empty()) std::memcpy(slot.bytes, text.data(), text.size());
        slot.bytes[7] = static_cast<unsigned char>(text.size());
        return slot;
    }
    // The text may be a view of this very arena, which growing can move.
    const bool inArena = pointsInto(arena_, text.data());
    const size_t from = inArena ? static_cast<size_t>(text.data() - arena_.data()) : 0;
    const bool saturated = text.size() >= kSaturated;
    const size_t offset = arena_.size();
    const size_t need = text.size() + (saturated ? kLengthPrefix : 0);
    if (offset + need > kMaxOffset) throw std::length_error("grid text exceeds the cell store");
    arena_.resize(offset + need);
    char* target = arena_.data() + offset;
    if (saturated) {
        const uint64_t full = text.size();
        std::memcpy(target, &full, kLengthPrefix);
        target += kLengthPrefix;
    }
    std::memcpy(target, inArena ? arena_.data() + from : text.data(), text.size());
    const size_t length = std::min(text.size(), kSaturated);
    writeBytes(slot.bytes, 5, offset);
    writeBytes(slot.bytes + 5, 2, length & 0xFFFF);
    slot.bytes[7] = static_cast<unsigned char>(0x80 | (length >> 16));
    return slot;
}

void CellStore::releaseRange(size_t first, size_t count) {
    for (size_t i = first; i < first + count; ++i) release(slots_[i]);
}

std::string_view CellStore::get(int col, int row) const {
    if (col < 0 || row < 0 || col >= cols_ || row >= rows_) return {};
    return text(slots_[index(col, row)]);
}

void CellStore::set(int col, int row, std::string_view text) {
    if (col < 0 || row < 0 || col >= cols_ || row >= rows_) return;
    Slot& target = slot(col, row);
    const std::string_view old = this->text(target);
    // A long text that is not longer than the one it replaces takes its place.
    if (isLong(target) && text.size() > kShortMax && text.size() <= old.size() &&
        old.size() < kSaturated) {
        char* place = const_cast<char*>(old.data());
        std::memmove(place, text.data(), text.size());
        garbage_ += old.size() - text.size();
        const size_t length = text.size();
        writeBytes(target.bytes + 5, 2, length & 0xFFFF);
        target.bytes[7] = static_cast<unsigned char>(0x80 | (length >> 16));
        return;
    }
    const Slot fresh = store(text);
    release(target);
    target = fresh;
    compactIfWasteful();
}

void CellStore::setCols(int cols) {
    cols = std::max(cols, 0);
    if (cols == cols_) return;
    if (cols < cols_) {
        eraseCols(cols, cols_ - cols);
        return;
    }
    if (cols > stride_) restride(std::max(cols, stride_ + stride_ / 4));
    cols_ = cols;
}

void CellStore::setRows(int rows) {
    rows = std::max(rows, 0);
    if (rows == rows_) return;
    if (rows < rows_) {
        const size_t kept = index(0, rows);
        releaseRange(kept, slots_.size() - kept);
    }
    slots_.resize(static_cast<size_t>(rows) * static_cast<size_t>(stride_));
    rows_ = rows;
    // A table cut down to a small part gives its memory back.
    if (slots_.capacity() > 4 * slots_.size() + 4096) slots_.shrink_to_fit();
    compactIfWasteful();
}

void CellStore::insertRows(int at, int count) {
    if (count <= 0) return;
    at = std::clamp(at, 0, rows_);
    const auto where = slots_.begin() + static_cast<std::ptrdiff_t>(index(0, at));
    slots_.insert(where, static_cast<size_t>(count) * static_cast<size_t>(stride_), Slot{});
    rows_ += count;
}

void CellStore::eraseRows(int at, int count) {
    if (at < 0 || at >= rows_ || count <= 0) return;
    count = std::min(count, rows_ - at);
    const size_t first = index(0, at);
    const size_t length = static_cast<size_t>(count) * static_cast<size_t>(stride_);
    releaseRange(first, length);
    const auto start = slots_.begin() + static_cast<std::ptrdiff_t>(first);
    slots_.erase(start, start + static_cast<std::ptrdiff_t>(length));
    rows_ -= count;
    compactIfWasteful();
}

void CellStore::insertCols(int at, int count) {
    if (count <= 0) return;
    at = std::clamp(at, 0, cols_);
    const int cols = cols_ + count;
    if (cols > stride_) restride(std::max(cols, stride_ + stride_ / 4));
    const size_t moved = static_cast<size_t>(cols_ - at);
    for (int r = 0; r < rows_; ++r) {
        Slot* row = &slots_[index(0, r)];
        std::memmove(row + at + count, row + at, moved * sizeof(Slot));
        std::fill(row + at, row + at + count, Slot{});
    }
    cols_ = cols;
}

void CellStore::eraseCols(int at, int count) {
    if (at < 0 || at >= cols_ || count <= 0) return;
    count = std::min(count, cols_ - at);
    const int cols = cols_ - count;
    const size_t moved = static_cast<size_t>(cols_ - at - count);
    for (int r = 0; r < rows_; ++r) {
        Slot* row = &slots_[index(0, r)];
        for (int c = at; c < at + count; ++c) release(row[c]);
        std::memmove(row + at, row + at + count, moved * sizeof(Slot));
        std::fill(row + cols, row + cols_, Slot{});
    }
    cols_ = cols;
    // A table that lost most of its columns gives their slots back.
    if (cols_ * 2 < stride_) restride(cols_);
    compactIfWasteful();
}

void CellStore::reserve(int rows, size_t textBytes) {
    slots_.reserve(static_cast<size_t>(std::max(rows, 0)) * static_cast<size_t>(stride_));
    arena_.reserve(textBytes);
}

void CellStore::appendRow(std::span<const std::string_view> fields) {
    const size_t used = std::min(fields.size(), static_cast<size_t>(cols_));
    // Growing the matrix would move a short text that a field is a view of.
    for (size_t i = 0; i < used; ++i) {
        if (!pointsInto(slots_, fields[i].data())) continue;
        const std::vector<std::string> copies(fields.begin(), fields.begin() + used);
        const std::vector<std::string_view> views(copies.begin(), copies.end());
        appendRow(views);
        return;
    }
    const size_t first = slots_.size();
    slots_.resize(first + static_cast<size_t>(stride_));
    ++rows_;
    for (size_t i = 0; i < used; ++i) slots_[first + i] = store(fields[i]);
}

size_t CellStore::memoryUse() const { return slots_.capacity() * sizeof(Slot) + arena_.capacity(); }

size_t CellStore::growthBytes(int rows, int cols) const {
    const auto newRows = static_cast<size_t>(std::max(rows, 0));
    if (cols > stride_) {
        // A wider table is laid out anew beside the old one.
        const auto stride = static_cast<size_t>(std::max(cols, stride_ + stride_ / 4));
        return std::max(newRows, static_cast<size_t>(rows_)) * stride * sizeof(Slot);
    }
    const size_t slots = newRows * static_cast<size_t>(stride_);
    if (slots <= slots_.capacity()) return 0;
    // A longer one grows its array, by at least doubling it.
    return std::max(slots, 2 * slots_.capacity()) * sizeof(Slot);
}

void CellStore::restride(int stride) {
    if (stride == stride_) return;
    std::vector<Slot> laidOut(static_cast<size_t>(rows_) * static_cast<size_t>(stride));
    const size_t kept = static_cast<size_t>(std::min(cols_, stride));
    for (int r = 0; r < rows_; ++r) {
        const Slot* from = &slots_[index(0, r)];
        std::copy(from, from + kept,
                  &laidOut[static_cast<size_t>(r) * static_cast<size_t>(stride)]);
    }
    slots_.swap(laidOut);
    stride_ = stride;
}

void CellStore::compactIfWasteful() {
    if (garbage_ < kCompactFloor || garbage_ * 2 < arena_.size()) return;
    // The new arena is reserved before the old one is let go, so running out
    // of memory here leaves the store as it was.
    std::vector<char> old;
    old.reserve(arena_.size() - garbage_);
    old.swap(arena_);
    garbage_ = 0;
    // Every long text moves, in table order, into the new arena.
    for (int r = 0; r < rows_; ++r) {
        for (int c = 0; c < cols_; ++c) {
            Slot& s = slot(c, r);
            if (isLong(s)) s = store(textIn(old, s));
        }
    }
}

}  // namespace vt
