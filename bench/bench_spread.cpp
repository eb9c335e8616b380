// How long the tolerance spread of each described page takes, which the view
// runs as the user types: at the values the window starts with, once with the
// usual part tolerances (resistors 5 %, capacitors and inductors 10 %) and
// once with every numeric input ±1 % on top of them, the most corners a page
// can have.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "controls/scripted_services.h"
#include "window/form1.h"
#include "window/page_table.h"
#include "workbench/spread.h"

namespace {

using vt::workbench::SpreadResult;
using vt::workbench::SpreadSetup;

void spreadPage(benchmark::State& state, const SpreadSetup& setup) {
    for (auto _ : state) {
        const SpreadResult result =
            vt::workbench::spread(setup.calculation, setup.mode, setup.inputs, setup.fixed);
        benchmark::DoNotOptimize(result.results.data());
        state.counters["evaluations"] = static_cast<double>(result.evaluations);
    }
}

}  // namespace

// Its own main (the archive's is then left out): the window is built once
// main runs, when every page's constants are initialised, and its described
// pages name the benchmarks.
int main(int argc, char** argv) {
    using namespace vt;
    using namespace vt::workbench;
    ScriptedServices services;
    const std::unique_ptr<Form1> window = createMainWindow(services);
    const auto& table = pageTable();
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (!window->pages()[i]->describe()) continue;
        const SpreadSetup usual = spreadSetup(*window, window->sheet(table[i].sheet));
        if (!usual.usable()) continue;
        SpreadSetup everyInput = usual;
        for (SpreadInput& input : everyInput.inputs)
            if (input.tolerancePercent == 0) input.tolerancePercent = 1;
        const std::string name = std::string("spread/") + table[i].sheet;
        benchmark::RegisterBenchmark((name + "/usual").c_str(), spreadPage, usual)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark((name + "/every_input").c_str(), spreadPage, everyInput)
            ->Unit(benchmark::kMicrosecond);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
