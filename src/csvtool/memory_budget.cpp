#include "csvtool/memory_budget.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <limits>
#include <string>

namespace vt::csv {

namespace {

constexpr std::size_t kUnlimited = std::numeric_limits<std::size_t>::max();
// Room kept for the window, the text area and the allocator's own overhead.
constexpr std::size_t kReserve = std::size_t{64} << 20;

// A "Name:  123 kB" figure of /proc/meminfo, in bytes.
std::size_t meminfoBytes(const std::string& name) {
    std::ifstream meminfo("/proc/meminfo");
    std::string key;
    std::size_t kilobytes = 0;
    std::string unit;
    while (meminfo >> key >> kilobytes >> unit)
        if (key == name + ":") return saturatingMulAdd(kilobytes, 1024);
    return kUnlimited;
}

// The process's virtual size and data segment now (/proc/self/statm, pages).
void currentUse(std::size_t& virtualBytes, std::size_t& dataBytes) {
    std::ifstream statm("/proc/self/statm");
    std::size_t size = 0, resident = 0, shared = 0, text = 0, library = 0, data = 0;
    const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    virtualBytes = dataBytes = 0;
    if (statm >> size >> resident >> shared >> text >> library >> data) {
        virtualBytes = saturatingMulAdd(size, page);
        dataBytes = saturatingMulAdd(data, page);
    }
}

// What is left under one resource limit when USED bytes already count toward it.
std::size_t leftUnder(int resource, std::size_t used) {
    rlimit limit{};
    if (::getrlimit(resource, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return kUnlimited;
    const auto cap = static_cast<std::size_t>(limit.rlim_cur);
    return cap > used ? cap - used : 0;
}

}  // namespace

std::size_t saturatingAdd(std::size_t a, std::size_t b) {
    return a > kUnlimited - b ? kUnlimited : a + b;
}

std::size_t saturatingMulAdd(std::size_t a, std::size_t b, std::size_t c) {
    if (b != 0 && a > kUnlimited / b) return kUnlimited;
    return saturatingAdd(a * b, c);
}

std::size_t availableMemory() {
    std::size_t system = meminfoBytes("MemAvailable");
    const std::size_t swap = meminfoBytes("SwapFree");
    if (system != kUnlimited && swap != kUnlimited) system = saturatingAdd(system, swap);
    std::size_t virtualBytes = 0, dataBytes = 0;
    currentUse(virtualBytes, dataBytes);
    return std::min(
        {system, leftUnder(RLIMIT_AS, virtualBytes), leftUnder(RLIMIT_DATA, dataBytes)});
}

bool fitsInMemory(std::size_t bytes) {
    const std::size_t available = availableMemory();
    return available >= kReserve && bytes <= available - kReserve;
}

}  // namespace vt::csv
