// Progress of a long step of the converter (import, conversion, save): called
// now and then with the units done so far and the units in all, so that the
// window can show how far the step has come and repaint meanwhile.
#pragma once

#include <cstddef>
#include <functional>

namespace vt::csv {

using Progress = std::function<void(std::size_t done, std::size_t total)>;

// How many units (rows, lines) pass between two progress calls.
inline constexpr std::size_t kProgressStride = 4096;

inline void report(const Progress& progress, std::size_t done, std::size_t total) {
    if (progress && done % kProgressStride == 0) progress(done, total);
}

}  // namespace vt::csv
