// Typing into a catalogue name box, key by key, as a script's `keys` line or
// a user does: N keys into the MOSFET catalogue's box of the real window.
// The first keys complete names (the rest highlighted), the others outgrow
// every name and go in at the end; the second case then takes them all back
// with Backspace. A key's cost should not grow with the text, so the whole
// run should be linear in N.
#include <benchmark/benchmark.h>

#include <string>

#include "controls/scripted_services.h"
#include "controls/user_events.h"
#include "window/form1.h"

namespace {

constexpr const char* kNameBox = "cbtr_mos";

std::string letters(size_t count) {
    std::string keys = "bf2";
    while (keys.size() < count) keys += static_cast<char>('a' + keys.size() % 26);
    keys.resize(count);
    return keys;
}

void typeInto(benchmark::State& state, const std::string& keys) {
    vt::ScriptedServices services;
    auto window = vt::createMainWindow(services);
    vt::Control* found = window->find(kNameBox);
    if (!found || found->kind() != vt::ControlKind::ComboBox) {
        state.SkipWithError("no catalogue name box");
        return;
    }
    auto* box = static_cast<vt::ComboBox*>(found);
    for (auto _ : state) {
        // The first name chosen again, all of it highlighted, as at start.
        if (!vt::user::choose(*box, 0) || !vt::user::typeKeys(*box, keys)) {
            state.SkipWithError("the name box takes no typing");
            break;
        }
        benchmark::DoNotOptimize(box->text().data());
    }
    state.SetComplexityN(state.range(0));
    benchmark::DoNotOptimize(window->takeDirty());
}

void BM_NameBoxTyping(benchmark::State& state) {
    typeInto(state, letters(static_cast<size_t>(state.range(0))));
}

// Half the keys letters, the other half Backspaces back to the empty box.
void BM_NameBoxTypingThenBackspace(benchmark::State& state) {
    const auto half = static_cast<size_t>(state.range(0) / 2);
    typeInto(state, letters(half) + std::string(half, '\b'));
}

// 10 000 to 160 000 keys, each twice the one before.
void keyCounts(benchmark::internal::Benchmark* bench) {
    for (int keys = 10000; keys <= 160000; keys *= 2) bench->Arg(keys);
    bench->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_NameBoxTyping)->Apply(keyCounts);
BENCHMARK(BM_NameBoxTypingThenBackspace)->Apply(keyCounts);

}  // namespace
