// The transistor search as the user feels it: the filter over both
// catalogues alone, and one keystroke in a limit field of the page, which
// also rewrites the list (every type with a voltage, then half of them).
#include <benchmark/benchmark.h>

#include "controls/scripted_services.h"
#include "controls/user_events.h"
#include "design/transistor_search.h"
#include "window/form1.h"

namespace {

void BM_TransistorFilter(benchmark::State& state) {
    const vt::TransistorSet& transistors = vt::builtInTransistors();
    vt::TransistorFilter filter;
    filter.minVoltage = 100;
    filter.minCurrent = 1;
    for (auto _ : state) benchmark::DoNotOptimize(vt::search(transistors.records(), filter));
}
BENCHMARK(BM_TransistorFilter)->Unit(benchmark::kMicrosecond);

void BM_TransistorSearchKeystroke(benchmark::State& state) {
    vt::ScriptedServices services;
    auto window = vt::createMainWindow(services);
    auto& minVoltage = window->get<vt::Edit>("tsMinVoltage");
    bool wide = false;
    for (auto _ : state) {
        wide = !wide;
        if (!vt::user::type(minVoltage, wide ? "1" : "100")) {
            state.SkipWithError("tsMinVoltage does not take typing");
            break;
        }
        benchmark::DoNotOptimize(window->takeDirty());
    }
}
BENCHMARK(BM_TransistorSearchKeystroke)->Unit(benchmark::kMicrosecond);

}  // namespace
