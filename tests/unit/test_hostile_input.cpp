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
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/calculator.h"
#include "window/form1.h"
#include "controls/all.h"
#include "controls/scripted_services.h"
#include "controls/user_events.h"

namespace vt {
namespace {

using namespace std::string_literals;

const std::vector<std::string>& hostileTexts() {
    static const std::vector<std::string> texts = {
        "", " ", "   \t ", "abc", "Ωµ–", "1e400", "-1e400", "1e-400", "NAN", "INF", "-INF",
        "1.5", "1,5.2", ",", "-", "+", "0", "-0", "-1", "1E308", "1,7976931348623157E308",
        std::string(100000, '9'), "0," + std::string(100000, '1'),
        "\xEF\xBC\x91\xEF\xBC\x92",  // full-width "12"
        "\0"s, "1\0"s + "2", "\x01", "\xFF\xFE"};
    return texts;
}

// A generous bound for all hostile texts of one field: a field takes
// milliseconds, so only a runaway loop comes near it.
constexpr auto kFieldTimeLimit = std::chrono::seconds(2);
// A field still busy after this has hung: the sweep ends there, naming it.
constexpr auto kHangLimit = std::chrono::seconds(60);
// More clicks than any selector has modes.
constexpr int kMaxSelectorClicks = 16;

// Ends the test program when the work it watches runs past kHangLimit; a
// hang would otherwise stall the sweep without saying where.
class HangGuard {
public:
    explicit HangGuard(std::string what)
        : watcher_([this, what = std::move(what)] {
              std::unique_lock lock(mutex_);
              if (finished_.wait_for(lock, kHangLimit, [this] { return done_; })) return;
              std::fprintf(stderr, "hung: %s\n", what.c_str());
              std::abort();
          }) {}
    ~HangGuard() {
        {
            std::lock_guard lock(mutex_);
            done_ = true;
        }
        finished_.notify_one();
        watcher_.join();
    }

private:
    std::mutex mutex_;
    std::condition_variable finished_;
    bool done_ = false;
    std::thread watcher_;  // last: it starts once the members it uses exist
};

bool inside(const Control& control, const Control& ancestor) {
    for (const Control* c = &control; c; c = c->parent())
        if (c == &ancestor) return true;
    return false;
}

// The page a control belongs to: its nearest tab sheet.
TabSheet* pageOf(const Control& control) {
    for (Control* c = control.parent(); c; c = c->parent())
        if (c->kind() == ControlKind::TabSheet) return static_cast<TabSheet*>(c);
    return nullptr;
}

template <class T>
std::vector<T*> controlsOn(const Form& form, const Control& page) {
    std::vector<T*> found;
    for (Control* c : form.controls())
        if (c->kind() == T::kKind && pageOf(*c) == &page) found.push_back(static_cast<T*>(c));
    return found;
}

std::vector<Control*> everythingOn(const Form& form, const Control& page) {
    std::vector<Control*> found;
    for (Control* c : form.controls())
        if (c != &page && inside(*c, page)) found.push_back(c);
    return found;
}

// Shows the page the way a user gets there: its tab, and the tabs above it.
void showPage(TabSheet& page) {
    std::vector<TabSheet*> path;
    for (Control* c = &page; c; c = c->parent())
        if (c->kind() == ControlKind::TabSheet) path.insert(path.begin(), static_cast<TabSheet*>(c));
    for (TabSheet* sheet : path) {
        auto& notebook = static_cast<PageControl&>(*sheet->parent());
        const auto sheets = notebook.sheets();
        for (size_t i = 0; i < sheets.size(); ++i) {
            if (sheets[i] == sheet) {
                ASSERT_TRUE(user::selectTab(notebook, static_cast<int>(i)));
            }
        }
    }
}

// What the user sees of a page: every control's texts, colours and state.
std::map<std::string, std::string> readPage(const Form& form, const Control& page) {
    std::map<std::string, std::string> seen;
    for (Control* c : everythingOn(form, page)) {
        std::ostringstream out;
        out << '"' << c->text() << "\" hint \"" << c->hint() << "\" colour " << c->color()
            << " font " << c->fontColor() << (c->visible() ? " visible" : " hidden")
            << (c->enabled() ? "" : " disabled");
        if (c->kind() == ControlKind::Edit && static_cast<Edit*>(c)->readOnly())
            out << " read-only";
        if (c->kind() == ControlKind::StringGrid) {
            const auto& grid = static_cast<const StringGrid&>(*c);
            for (int row = 0; row < grid.rowCount(); ++row)
                for (int col = 0; col < grid.colCount(); ++col)
                    out << " [" << col << ',' << row << "]\"" << grid.cell(col, row) << '"';
        }
        seen[c->name()] = out.str();
    }
    return seen;
}

// The differences between two readings of a page, one line each.
std::string differences(const std::map<std::string, std::string>& before,
                        const std::map<std::string, std::string>& after) {
    std::string lines;
    for (const auto& [name, state] : before) {
        const auto it = after.find(name);
        const std::string now = it == after.end() ? "(gone)" : it->second;
        if (now != state) lines += "  " + name + ": " + state + "\n    now " + now + "\n";
    }
    return lines;
}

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
    "ccPicofarads", "ccNanofarads", "ccMicrofarads", "ccTolerance", "ccVoltage", "ccCode",
    "ccNotation", "ccCodeWithLetter",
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

// The program's own failure messages (bad number text, checked arithmetic,
// the library math box); any other error box is a fault reaching the user.
// Plain text tests: a message may quote a 100 000-digit text.
bool expectedFailureBox(const RecordedBox& box) {
    if (box.icon != MsgIcon::Error) return true;
    const std::string& text = box.text;
    for (const char* fixed : {"Floating point division by zero.", "Floating point overflow.",
                              "Invalid floating point operation."})
        if (text == fixed) return true;
    for (const char* tail : {"' is not a valid floating point value.",
                             "' is not a valid integer value."})
        if (text.starts_with("'") && text.ends_with(tail)) return true;
    return text.ends_with(": DOMAIN error") || text.ends_with(": SING error");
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
        SCOPED_TRACE("hostile text of " + std::to_string(text.size()) + " bytes: " +
                     text.substr(0, 20));
        ASSERT_TRUE(user::type(field, text));
        const auto during = readPage(form, page);
        for (Label* label : controlsOn<Label>(form, page))
            if (label->text() == kMarkerCaption && reference.at(label->name()) != during.at(label->name()))
                ++count.markersShown;
        ASSERT_TRUE(user::type(field, original));
        const auto after = readPage(form, page);
        EXPECT_TRUE(after == reference) << "the page did not recover:\n"
                                        << differences(reference, after);
        ++count.hostileTexts;
    }
    const auto spent = std::chrono::steady_clock::now() - start;
    EXPECT_LT(spent, kFieldTimeLimit)
        << std::chrono::duration_cast<std::chrono::milliseconds>(spent).count() << " ms";

    for (size_t i = boxesBefore; i < services.boxes.size(); ++i)
        EXPECT_TRUE(expectedFailureBox(services.boxes[i]))
            << "box \"" << services.boxes[i].title << "\": " << services.boxes[i].text;
    count.boxes += static_cast<int>(services.boxes.size() - boxesBefore);
}

TEST(HostileInput, EveryFieldOfEveryPageHoldsAndRecovers) {
    ScriptedServices services;
    auto form = createMainWindow(services);
    ASSERT_TRUE(services.boxes.empty()) << "start-up showed a box: " << services.boxes[0].text;

    std::vector<TabSheet*> pages;
    for (Control* c : form->controls())
        if (c->kind() == ControlKind::Edit) {
            TabSheet* page = pageOf(*c);
            ASSERT_NE(page, nullptr) << c->name() << " is on no page";
            if (std::find(pages.begin(), pages.end(), page) == pages.end()) pages.push_back(page);
        }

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
