// The resistor-combination search as the page runs it on every keystroke:
// candidate values of the series around the target, then the ten best
// circuits of at most 1, 2 or 3 parts. Arguments: parts, series (values per
// decade), target in milliohms (so 0,33 Ω and 9,9 MΩ fit in an integer).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "design/resistor_combination.h"

namespace {

void BM_BestCombinations(benchmark::State& state) {
    const int parts = static_cast<int>(state.range(0));
    const int series = static_cast<int>(state.range(1));
    const double target = static_cast<double>(state.range(2)) / 1000;
    for (auto _ : state) {
        const std::vector<double> values = vt::candidateValues(series, target);
        auto best = vt::bestCombinations(target, values, parts);
        benchmark::DoNotOptimize(best.data());
    }
}

void cases(benchmark::internal::Benchmark* bench) {
    const std::int64_t targets[] = {330, 1'000'000, 4'700'000, 123'400'000, 9'900'000'000};
    for (int parts : {1, 2, 3})
        for (int series : {12, 96, 192})
            for (std::int64_t target : targets) bench->Args({parts, series, target});
}

BENCHMARK(BM_BestCombinations)->Apply(cases)->Unit(benchmark::kMillisecond);

}  // namespace
