// The window model's costs that a user feels: opening the window (every
// control of every page plus FormCreate) and one recalculation of the
// voltage divider after the user types a new V2.
#include <benchmark/benchmark.h>

#include "controls/scripted_services.h"
#include "controls/user_events.h"
#include "window/form1.h"

namespace {

void BM_OpenMainWindow(benchmark::State& state) {
    for (auto _ : state) {
        vt::ScriptedServices services;
        auto window = vt::createMainWindow(services);
        benchmark::DoNotOptimize(window.get());
    }
}
BENCHMARK(BM_OpenMainWindow)->Unit(benchmark::kMicrosecond);

void BM_DividerRecalculation(benchmark::State& state) {
    vt::ScriptedServices services;
    auto window = vt::createMainWindow(services);
    vt::Control* field = window->find("Edit1");
    if (!field || field->kind() != vt::ControlKind::Edit) {
        // Without the divider page's V2 field a stand-in with an empty handler
        // measures what the model itself costs per typed text.
        auto& standIn = window->add<vt::Edit>("Edit1", window->sheet("TabSheet27"), {0, 0, 46, 21});
        standIn.onChange = [] {};
        field = &standIn;
        state.SetLabel("stand-in V2 field");
    }
    auto& v2 = static_cast<vt::Edit&>(*field);
    // Alternating texts, so that every typed text is a change.
    bool six = false;
    for (auto _ : state) {
        six = !six;
        if (!vt::user::type(v2, six ? "6" : "7")) {
            state.SkipWithError("Edit1 does not take typing");
            break;
        }
    }
    benchmark::DoNotOptimize(window->takeDirty());
}
BENCHMARK(BM_DividerRecalculation);

}  // namespace
