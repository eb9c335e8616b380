// The hostile-input sweep: every edit field of every page of the window model,
// found by walking the model (a new page is covered without touching this
// file), gets texts no calculation can use — and then its own text back.
// Computed fields are made editable first by clicking their page's selectors
// (hand-cursor pictures, check boxes), which are cycled back afterwards. For
// each field the sweep checks that the program held: nothing crashed or threw
// past the dispatcher, no field took long (a hang guard, not a speed
// measure), the only boxes were the program's own failure messages or boxes
// that are not errors (they are answered and counted), and the page
// recovered: once the field holds its text again, every control of the page
// reads exactly as before the hostile text, its "!!!" marker cleared.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/calculator.h"
#include "controls/all.h"
#include "controls/scripted_services.h"
#include "controls/user_events.h"
#include "hostile_sweep.h"
#include "window/form1.h"

namespace vt {
namespace {

using namespace hostile;

// More clicks than any selector has modes.
constexpr int kMaxSelectorClicks = 16;

// The page's selectors: pictures with the hand cursor, which cycle a mode,
// and check boxes, which switch a page's direction.
std::vector<Control*> selectorsOn(const Form& form, const Control& page) {
    std::vector<Control*> found;
    for (Image* image : controlsOn<Image>(form, page))
        if (image->cursor() == Cursor::HandPoint && image->onClick) found.push_back(image);
    for (CheckBox* box : controlsOn<CheckBox>(form, page)) found.push_back(box);
    return found;
}

// The mode, as the user sees it: which fields take typing, and the check boxes.
std::string selectorState(const Form& form, const Control& page) {
    std::string state;
    for (Edit* edit : controlsOn<Edit>(form, page))
        state += edit->name() + (edit->readOnly() ? " ro " : " rw ") +
                 (user::reachable(*edit) ? "on " : "off ");
    for (CheckBox* box : controlsOn<CheckBox>(form, page))
        state += box->name() + (box->checked() ? " checked " : " unchecked ");
    return state;
}

bool editable(const Edit& edit) { return user::reachable(edit) && !edit.readOnly(); }

// Fields that never take typing: the converter's text quote, always the
// double quote, and results no selector makes editable (their page's sweep
// still checks that they read as before).
const std::vector<std::string> kFixedFields = {
    "Edit77",
    // Kod kondensatora
    "ccPicofarads",
    "ccNanofarads",
    "ccMicrofarads",
    "ccTolerance",
    "ccVoltage",
    "ccCode",
    "ccNotation",
    "ccCodeWithLetter",
};

bool isFixedField(const Edit& edit) {
    return std::find(kFixedFields.begin(), kFixedFields.end(), edit.name()) != kFixedFields.end();
}

// Clicks the selectors until the field takes typing. Returns the selector
// that did it (nullptr: the field was editable already or never becomes so;
// then every selector is back in its mode).
Control* makeEditable(Form& form, const Control& page, Edit& field, bool& found) {
    found = editable(field);
    if (found) return nullptr;
    for (Control* selector : selectorsOn(form, page)) {
        const std::string start = selectorState(form, page);
        for (int i = 0; i < kMaxSelectorClicks; ++i) {
            EXPECT_TRUE(user::click(*selector));
            if (editable(field)) {
                found = true;
                return selector;
            }
            if (selectorState(form, page) == start) break;  // a full cycle
        }
        EXPECT_EQ(selectorState(form, page), start) << selector->name() << " did not cycle back";
    }
    return nullptr;
}

// Clicks the selector on until the page's fields are computed as before.
void cycleBack(Form& form, const Control& page, Control& selector, const std::string& mode) {
    for (int i = 0; i < kMaxSelectorClicks && selectorState(form, page) != mode; ++i)
        EXPECT_TRUE(user::click(selector));
    EXPECT_EQ(selectorState(form, page), mode) << selector.name() << " did not cycle back";
}

struct SweepCount {
    int fields = 0;
    int computedFields = 0;
    int hostileTexts = 0;
    int markersShown = 0;
    int boxes = 0;
    std::vector<std::string> unreachable;
};

// Types every hostile text into the field, each followed by the field's own
// text, and checks the page after each.
void sweepField(Form& form, ScriptedServices& services, const Control& page, Edit& field,
                SweepCount& count) {
    const std::string original = field.text();
    // The same number with a leading blank first, so that the reference is
    // the page computed from its inputs as they stand in this selector mode
    // (the texts a page starts with need not be what it computes from them).
    ASSERT_TRUE(user::type(field, " " + original));
    ASSERT_TRUE(user::type(field, original));
    const auto reference = readPage(form, page);
    const size_t boxesBefore = services.boxes.size();

    const HangGuard guard("field " + field.name());
    const auto start = std::chrono::steady_clock::now();
    for (const std::string& text : hostileTexts()) {
        SCOPED_TRACE("hostile text of " + std::to_string(text.size()) +
                     " bytes: " + text.substr(0, 20));
        ASSERT_TRUE(user::type(field, text));
        const auto during = readPage(form, page);
        for (Label* label : controlsOn<Label>(form, page))
            if (label->text() == kMarkerCaption &&
                reference.at(label->name()) != during.at(label->name()))
                ++count.markersShown;
        ASSERT_TRUE(user::type(field, original));
        const auto after = readPage(form, page);
        EXPECT_TRUE(after == reference) << "the page did not recover:\n"
                                        << differences(reference, after);
        ++count.hostileTexts;
    }
    expectQuick(start);
    count.boxes += checkBoxesSince(services, boxesBefore);
}

TEST(HostileInput, EveryFieldOfEveryPageHoldsAndRecovers) {
    ScriptedServices services;
    auto form = createMainWindow(services);
    ASSERT_TRUE(services.boxes.empty()) << "start-up showed a box: " << services.boxes[0].text;

    for (Control* c : form->controls())
        if (c->kind() == ControlKind::Edit) {
            ASSERT_NE(pageOf(*c), nullptr) << c->name() << " is on no page";
        }
    const std::vector<TabSheet*> pages = pagesWith(*form, ControlKind::Edit);

    SweepCount count;
    for (TabSheet* page : pages) {
        SCOPED_TRACE("page " + page->name() + " \"" + page->text() + "\"");
        showPage(*page);
        if (HasFatalFailure()) return;
        for (Edit* field : controlsOn<Edit>(*form, *page)) {
            SCOPED_TRACE("field " + field->name());
            if (isFixedField(*field)) {
                EXPECT_TRUE(field->readOnly()) << field->name() << " is a fixed field";
                continue;
            }
            const std::string mode = selectorState(*form, *page);
            bool reached = false;
            Control* selector = makeEditable(*form, *page, *field, reached);
            if (!reached) {
                count.unreachable.push_back(field->name());
                continue;
            }
            ++count.fields;
            if (selector) ++count.computedFields;
            sweepField(*form, services, *page, *field, count);
            if (selector) cycleBack(*form, *page, *selector, mode);
            if (HasFatalFailure()) return;
        }
    }

    std::ostringstream summary;
    summary << pages.size() << " pages, " << count.fields << " fields (" << count.computedFields
            << " computed), " << count.hostileTexts << " hostile texts, " << count.markersShown
            << " markers shown, " << count.boxes << " boxes";
    std::cout << summary.str() << '\n';
    RecordProperty("sweep", summary.str());

    // A field no selector makes editable is a field the sweep cannot check.
    for (const auto& name : count.unreachable)
        ADD_FAILURE() << name << " never takes typing, whatever the page's selectors show";

    EXPECT_GT(count.fields, 0);
    EXPECT_GT(count.markersShown, 0);
}

}  // namespace
}  // namespace vt
