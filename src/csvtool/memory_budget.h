// How much more memory the converter may take for one step. Linux promises
// memory it does not have (overcommit): a table too large for the machine is
// often not refused by the allocator but killed later while it is filled. So
// the big steps (an import, a wider or longer table) first weigh what they
// will need against what the machine and the process's limits leave, and do
// nothing when it does not fit.
#pragma once

#include <cstddef>

namespace vt::csv {

// Bytes this process may still allocate: the smaller of what the system has
// available (MemAvailable plus free swap) and what is left under the process's
// address-space and data-segment limits (setrlimit, ulimit -v). When nothing
// can be read it is taken as unlimited.
std::size_t availableMemory();

// Whether BYTES more fit, leaving a reserve for the rest of the program.
bool fitsInMemory(std::size_t bytes);

// A + B, and A * B and then + C, saturating at the largest size instead of
// wrapping.
std::size_t saturatingAdd(std::size_t a, std::size_t b);
std::size_t saturatingMulAdd(std::size_t a, std::size_t b, std::size_t c = 0);

}  // namespace vt::csv
