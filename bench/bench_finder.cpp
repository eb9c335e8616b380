// The finder as the user feels it: one keystroke's matching over every page
// and catalogue type (a first letter matches nearly everything, a few letters
// narrow it down), and gathering the entries from the window.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "controls/scripted_services.h"
#include "window/form1.h"
#include "workbench/finder.h"

namespace {

constexpr std::size_t kShown = 50;

const std::vector<vt::workbench::FinderEntry>& allEntries() {
    static vt::ScriptedServices services;
    static const auto window = vt::createMainWindow(services);
    static const auto entries = vt::workbench::finderEntries(*window);
    return entries;
}

void BM_FinderKeystroke(benchmark::State& state, const std::string& query) {
    const auto& entries = allEntries();
    state.counters["entries"] = static_cast<double>(entries.size());
    for (auto _ : state)
        benchmark::DoNotOptimize(vt::workbench::findMatches(entries, query, kShown));
}
BENCHMARK_CAPTURE(BM_FinderKeystroke, one_letter, std::string("a"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FinderKeystroke, four_letters, std::string("bc54"))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FinderKeystroke, two_words, std::string("dzielnik napięcia"))
    ->Unit(benchmark::kMicrosecond);

void BM_FinderEntries(benchmark::State& state) {
    vt::ScriptedServices services;
    const auto window = vt::createMainWindow(services);
    for (auto _ : state) benchmark::DoNotOptimize(vt::workbench::finderEntries(*window));
}
BENCHMARK(BM_FinderEntries)->Unit(benchmark::kMicrosecond);

}  // namespace
