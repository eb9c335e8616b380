// What the session costs at start: opening the window model alone, and
// opening it then reading and restoring a session: the start-up values
// themselves (no handler runs), a few pages the user changed, and every kept
// value different from the start-up one (every handler runs, the E-series
// divider searching with two resistors per leg); and the capture and text
// that closing the window writes.
#include <benchmark/benchmark.h>

#include <optional>
#include <string>

#include "controls/scripted_services.h"
#include "controls/user_events.h"
#include "window/form1.h"
#include "workbench/session.h"
#include "workbench/session_values.h"

namespace {

using vt::workbench::Session;

// The value next to VALUE for a control of KIND: another tab, item,
// position or state, a new text.
std::string otherValue(const vt::Control& control, const std::string& value) {
    switch (control.kind()) {
        case vt::ControlKind::Edit:
            return value == "3,3" ? "4,7" : "3,3";
        case vt::ControlKind::CheckBox:
        case vt::ControlKind::RadioButton:
            return value == "1" ? "0" : "1";
        case vt::ControlKind::ComboBox: {
            const auto& items = static_cast<const vt::ComboBox&>(control).items();
            if (static_cast<const vt::ComboBox&>(control).style() == vt::ComboStyle::DropDown)
                return items.back();
            return std::to_string((std::stoi(value) + 1) % static_cast<int>(items.size()));
        }
        case vt::ControlKind::TrackBar:
            return std::to_string(static_cast<const vt::TrackBar&>(control).max());
        case vt::ControlKind::UpDown:
            return std::to_string(static_cast<const vt::UpDown&>(control).min());
        case vt::ControlKind::PageControl: {
            const int count =
                static_cast<int>(static_cast<const vt::PageControl&>(control).sheets().size());
            return std::to_string((std::stoi(value) + 1) % count);
        }
        case vt::ControlKind::StringGrid:
            return "100\n220\n330\n";
        default:
            return value;  // a selector: clicked on the window before the capture
    }
}

std::string everythingChanged() {
    vt::ScriptedServices services;
    const auto window = vt::createMainWindow(services);
    for (vt::Control* c : window->controls())
        if (vt::workbench::isParameterSelector(*c)) vt::user::click(*c);
    Session session = vt::workbench::captureSession(*window);
    for (auto& [name, value] : session.values) value = otherValue(*window->find(name), value);
    return vt::workbench::sessionText(session);
}

// A day's use: the divider and LED pages, the resistor bands, a MOSFET
// looked up, the R/C table, another tab.
std::string aFewPagesChanged() {
    vt::ScriptedServices services;
    const auto window = vt::createMainWindow(services);
    vt::user::type(window->get<vt::Edit>("Edit7"), "30");
    vt::user::click(window->get<vt::Image>("Image17"));
    vt::user::type(window->get<vt::Edit>("Edit2"), "15");
    vt::user::track(window->get<vt::TrackBar>("TrackBar1"), 5);
    vt::user::choose(window->get<vt::ComboBox>("cbtr_mos"), 40);
    vt::user::editCell(window->get<vt::StringGrid>("sgrk"), 1, 1, "220");
    vt::user::selectTab(window->get<vt::PageControl>("PageControl1"), 1);
    return vt::workbench::sessionText(vt::workbench::captureSession(*window));
}

std::string startUpValues() {
    vt::ScriptedServices services;
    const auto window = vt::createMainWindow(services);
    return vt::workbench::sessionText(vt::workbench::captureSession(*window));
}

// 1: the start-up values, 2: a few pages changed, 3: every value changed.
std::string sessionFor(const benchmark::State& state) {
    switch (state.range(0)) {
        case 1:
            return startUpValues();
        case 2:
            return aFewPagesChanged();
        default:
            return everythingChanged();
    }
}

// Session 0 restores nothing: the start without a session, to compare with.
void BM_StartWithSession(benchmark::State& state) {
    const std::optional<Session> session =
        state.range(0) == 0 ? std::nullopt
                            : std::optional(vt::workbench::parseSession(sessionFor(state)));
    for (auto _ : state) {
        vt::ScriptedServices services;
        auto window = vt::createMainWindow(services);
        if (session) vt::workbench::restoreSession(*window, *session);
        benchmark::DoNotOptimize(window.get());
    }
}
BENCHMARK(BM_StartWithSession)->ArgName("session")->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

void BM_RestoreSession(benchmark::State& state) {
    const Session session = vt::workbench::parseSession(sessionFor(state));
    state.counters["values"] = static_cast<double>(session.values.size());
    for (auto _ : state) {
        state.PauseTiming();
        vt::ScriptedServices services;
        auto window = vt::createMainWindow(services);
        state.ResumeTiming();
        vt::workbench::restoreSession(*window, session);
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RestoreSession)->ArgName("session")->DenseRange(1, 3)->Unit(benchmark::kMicrosecond);

void BM_CaptureAndWrite(benchmark::State& state) {
    vt::ScriptedServices services;
    const auto window = vt::createMainWindow(services);
    vt::workbench::restoreSession(*window, vt::workbench::parseSession(everythingChanged()));
    for (auto _ : state)
        benchmark::DoNotOptimize(
            vt::workbench::sessionText(vt::workbench::captureSession(*window)));
}
BENCHMARK(BM_CaptureAndWrite)->Unit(benchmark::kMicrosecond);

}  // namespace
