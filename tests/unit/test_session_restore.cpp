// Restoring a session into the window model: every page comes back in a
// fresh window, the start-up capture undoes the user's changes, and damaged
// files restore only what they validly hold, silently.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "app/libmath.h"
#include "controls/scripted_services.h"
#include "controls/user_events.h"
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

// At start the pages shown first are restored before the first paint and
// the rest right after: the two steps end where one would, and the first
// leaves every page it does not show as it started.
TEST(SessionRoundTrip, ShownPagesFirstThenTheRestEndsAsAtOnce) {
    ScriptedServices firstServices;
    const auto first = createMainWindow(firstServices);
    session_test::changeEverything(*first);
    const Session captured = captureSession(*first);

    ScriptedServices services;
    const auto second = createMainWindow(services);
    const Session atStart = captureSession(*second);
    const Session rest = workbench::restoreShownFirst(*second, captured);
    ASSERT_FALSE(rest.values.empty());
    ASSERT_LT(rest.values.size(), captured.values.size());
    const Session afterFirstStep = captureSession(*second);
    std::map<std::string, std::string> startValue(atStart.values.begin(), atStart.values.end());
    std::map<std::string, std::string> firstStepValue(afterFirstStep.values.begin(),
                                                      afterFirstStep.values.end());
    for (const auto& [name, value] : rest.values) {
        EXPECT_NE(second->find(name)->kind(), ControlKind::PageControl) << name;
        EXPECT_EQ(firstStepValue[name], startValue[name]) << name << " changed before its step";
    }
    restoreSession(*second, rest);
    EXPECT_TRUE(services.boxes.empty());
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

// The R/C table keeps its rows: as many as the user left, numbered as the
// page's "+" numbers them, and the results of all of them.
TEST(SessionRoundTrip, TheValueTableComesBackWithItsRows) {
    ScriptedServices firstServices;
    const auto first = createMainWindow(firstServices);
    auto& values = first->get<StringGrid>("sgrk");
    ASSERT_TRUE(user::click(first->get<Button>("Btn_rk_dodaj")));
    ASSERT_TRUE(user::click(first->get<Button>("Btn_rk_dodaj")));
    ASSERT_TRUE(user::editCell(values, 1, 2, "1000"));
    ASSERT_TRUE(user::editCell(values, 1, 3, "2,2"));
    const Session captured = captureSession(*first);

    ScriptedServices services;
    const auto second = createMainWindow(services);
    restoreSession(*second, parseSession(sessionText(captured)));
    const hostile::PageReading page = hostile::readPage(*first, first->sheet("TabSheet26"));
    EXPECT_EQ(hostile::differences(page, hostile::readPage(*second, second->sheet("TabSheet26"))),
              "");
    EXPECT_EQ(second->get<StringGrid>("sgrk").rowCount(), 4);
    EXPECT_EQ(second->get<Label>("Label269").text(), "R = 1472,2");

    // A value the page cannot use comes back with its marker.
    ASSERT_TRUE(user::editCell(values, 1, 2, "1k"));
    restoreSession(*second, captureSession(*first));
    EXPECT_EQ(second->get<Label>("Label275").text(), "!!!");

    // And back to the one row of the start.
    restoreSession(*first, captureSession(*createMainWindow(services)));
    EXPECT_EQ(values.rowCount(), 2);
    EXPECT_EQ(values.cell(1, 1), "470");
    EXPECT_EQ(first->get<Label>("Label95").text(), "R = 470");
}

// A name box left half-typed shows its chosen type again.
TEST(SessionRestore, PutsTheChosenTypeBackIntoAHalfTypedNameBox) {
    ScriptedServices services;
    const auto window = createMainWindow(services);
    const Session initial = captureSession(*window);
    auto& names = window->get<ComboBox>("cbtr_mos");
    const std::string chosen = names.text();
    ASSERT_TRUE(user::selectText(names, static_cast<int>(chosen.size()), 0));
    ASSERT_TRUE(user::typeKeys(names, "\b\b"));
    ASSERT_NE(names.text(), chosen);

    restoreSession(*window, initial);
    EXPECT_EQ(names.text(), chosen);
    EXPECT_EQ(window->get<StringGrid>("tr_mos2").cell(1, 0), chosen);
}

// Handlers of the test's own that fail, show boxes, ask and open files.
struct NoisyControls {
    explicit NoisyControls(Form1& window) {
        Control& sheet = window.sheet("TabSheet27");
        window.add<Edit>("TestThrows", sheet, {}).onChange = [] {
            throw std::logic_error("a broken invariant");
        };
        window.add<Edit>("TestFails", sheet, {}).onChange = [&window] {
            StrToFloat(window.get<Edit>("TestFails").text());
        };
        window.add<Edit>("TestBox", sheet, {}).onChange = [&window] {
            window.services().messageBox("Voltana", "shown", MsgIcon::Warning, MsgButtons::Ok);
        };
        window.add<Edit>("TestMath", sheet, {}).onChange = [] { Sqrt(-1); };
        window.add<CheckBox>("TestAsks", sheet, {}).onClick = [this, &window] {
            answer = window.services().messageBox("Voltana", "Usunąć?", MsgIcon::Question,
                                                  MsgButtons::YesNo);
            opened = window.services().openFileName({});
            window.services().setClipboardText("copied");
        };
    }
    MsgAnswer answer = MsgAnswer::Ok;
    std::optional<std::string> opened = "not asked";
};

TEST(SessionRestore, ShowsNothingAndSkipsAFailingKeyAlone) {
    ScriptedServices services;
    const auto window = createMainWindow(services);
    NoisyControls noisy(*window);
    services.openResults.push_back("/tmp/data.csv");
    services.clipboard = "mine";

    const Session session{{{"TestThrows", "1"},
                           {"Edit7", "30"},
                           {"TestFails", "abc"},
                           {"TestBox", "1"},
                           {"TestMath", "1"},
                           {"TestAsks", "1"},
                           {"Edit61", "-1"},   // the library math box of the dB page
                           {"Edit62", "abc"},  // its error box
                           {"Edit6", "2200"}},
                          std::nullopt};
    EXPECT_NO_THROW(restoreSession(*window, session));

    EXPECT_TRUE(services.boxes.empty()) << services.boxes.front().text;
    EXPECT_EQ(noisy.answer, MsgAnswer::No);  // the answer that changes nothing
    EXPECT_EQ(noisy.opened, std::nullopt);
    EXPECT_EQ(services.clipboard, "mine");
    for (const char* name : {"Edit7", "Edit6", "Edit61", "Edit62", "TestThrows", "TestFails"})
        EXPECT_EQ(window->get<Edit>(name).text(),
                  std::find_if(session.values.begin(), session.values.end(),
                               [&](const auto& v) { return v.first == name; })
                      ->second)
            << name;
    EXPECT_EQ(window->get<Edit>("Edit8").text(), "1467");  // R2 = V2·R1/(V1−V2)

    // The real services are back, for the window and the math functions.
    EXPECT_EQ(&window->services(), &services);
    EXPECT_EQ(mathServices(), &services);
    EXPECT_TRUE(user::type(window->get<Edit>("TestBox"), "2"));
    EXPECT_EQ(services.boxes.size(), 1u);
}

}  // namespace
}  // namespace vt
