// Restoring a session into the window model: every page comes back in a
// fresh window, the start-up capture undoes the user's changes, and damaged
// files restore only what they validly hold, silently.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "controls/scripted_services.h"
#include "hostile_sweep.h"
#include "session_changes.h"
#include "window/form1.h"
#include "workbench/session.h"

namespace vt {
namespace {

using workbench::captureSession;
using workbench::parseSession;
using workbench::restoreSession;
using workbench::Session;
using workbench::sessionText;

// Everything the user sees of the window, but for what the session leaves
// alone on purpose: the converter's table (its column arrows reshape it, and
// the table is data, not a setting) with the status line that reports on it.
// A list table shows as its list column: rows a test adds directly have no
// row numbers, which only a page's own "+" button writes.
hostile::PageReading kept(const Form1& window) {
    hostile::PageReading seen = hostile::readPage(window, window);
    seen.erase("s");
    seen.erase("Label494");
    for (const session_test::ListInput& list : session_test::listInputs(window)) {
        std::string column;
        for (int row = 0; row < list.grid->rowCount(); ++row)
            column += list.grid->cell(list.column, row) + "|";
        seen[list.grid->name()] = column;
    }
    return seen;
}

// The kinds of the controls whose stored values differ between two captures.
std::set<ControlKind> kindsChanged(const Form& window, const Session& before,
                                   const Session& after) {
    std::map<std::string, std::string> old(before.values.begin(), before.values.end());
    std::set<ControlKind> kinds;
    for (const auto& [name, value] : after.values)
        if (old[name] != value) kinds.insert(window.find(name)->kind());
    return kinds;
}

TEST(SessionRoundTrip, EveryPageComesBackInAFreshWindow) {
    ScriptedServices firstServices;
    const auto first = createMainWindow(firstServices);
    const Session atStart = captureSession(*first);
    session_test::changeEverything(*first);
    const Session captured = captureSession(*first);
    // Every kind the session keeps took part (selectors are pictures).
    EXPECT_EQ(kindsChanged(*first, atStart, captured),
              (std::set<ControlKind>{
                  ControlKind::PageControl, ControlKind::Edit, ControlKind::ComboBox,
                  ControlKind::CheckBox, ControlKind::RadioButton, ControlKind::TrackBar,
                  ControlKind::UpDown, ControlKind::Image, ControlKind::StringGrid}));
    const Session parsed = parseSession(sessionText(captured));
    EXPECT_EQ(parsed.values, captured.values);

    ScriptedServices services;
    const auto second = createMainWindow(services);
    restoreSession(*second, parsed);
    EXPECT_TRUE(services.boxes.empty()) << services.boxes.front().text;
    EXPECT_EQ(captureSession(*second).values, captured.values);
    EXPECT_EQ(hostile::differences(kept(*first), kept(*second)), "");
}

// What kept() reads but for the labels. A page that recalculates from its
// start-up inputs shows its computed results and markers there, where the
// start shows the form's own texts ("P = 72W", which its inputs make 7 W).
hostile::PageReading keptButLabels(const Form1& window) {
    hostile::PageReading seen = kept(window);
    for (const Control* c : window.controls())
        if (c->kind() == ControlKind::Label) seen.erase(c->name());
    return seen;
}

// "Przywróć wartości początkowe": the capture taken right after start-up,
// restored over a window the user changed everywhere.
TEST(SessionRoundTrip, TheStartUpCaptureGivesTheStartUpTextsBack) {
    ScriptedServices services;
    const auto window = createMainWindow(services);
    const Session initial = captureSession(*window);
    const hostile::PageReading atStart = keptButLabels(*window);
    session_test::changeEverything(*window);
    const size_t boxesBefore = services.boxes.size();

    restoreSession(*window, initial);
    EXPECT_EQ(services.boxes.size(), boxesBefore);
    EXPECT_EQ(captureSession(*window).values, initial.values);
    EXPECT_EQ(hostile::differences(atStart, keptButLabels(*window)), "");
}

}  // namespace
}  // namespace vt
