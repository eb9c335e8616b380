#include "hostile_sweep.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "controls/user_events.h"

namespace vt::hostile {

using namespace std::string_literals;

const std::vector<std::string>& hostileTexts() {
    static const std::vector<std::string> texts = {"",
                                                   " ",
                                                   "   \t ",
                                                   "abc",
                                                   "Ωµ–",
                                                   "1e400",
                                                   "-1e400",
                                                   "1e-400",
                                                   "NAN",
                                                   "INF",
                                                   "-INF",
                                                   "1.5",
                                                   "1,5.2",
                                                   ",",
                                                   "-",
                                                   "+",
                                                   "0",
                                                   "-0",
                                                   "-1",
                                                   "1E308",
                                                   "1,7976931348623157E308",
                                                   std::string(100000, '9'),
                                                   "0," + std::string(100000, '1'),
                                                   "\xEF\xBC\x91\xEF\xBC\x92",  // full-width "12"
                                                   "\0"s,
                                                   "1\0"s + "2",
                                                   "\x01",
                                                   "\xFF\xFE"};
    return texts;
}

HangGuard::HangGuard(std::string what)
    : watcher_([this, what = std::move(what)] {
          std::unique_lock lock(mutex_);
          if (finished_.wait_for(lock, kHangLimit, [this] { return done_; })) return;
          std::fprintf(stderr, "hung: %s\n", what.c_str());
          std::abort();
      }) {}

HangGuard::~HangGuard() {
    {
        std::lock_guard lock(mutex_);
        done_ = true;
    }
    finished_.notify_one();
    watcher_.join();
}

bool inside(const Control& control, const Control& ancestor) {
    for (const Control* c = &control; c; c = c->parent())
        if (c == &ancestor) return true;
    return false;
}

TabSheet* pageOf(const Control& control) {
    for (Control* c = control.parent(); c; c = c->parent())
        if (c->kind() == ControlKind::TabSheet) return static_cast<TabSheet*>(c);
    return nullptr;
}

std::vector<TabSheet*> pagesWith(const Form& form, ControlKind kind) {
    std::vector<TabSheet*> pages;
    for (Control* c : form.controls()) {
        if (c->kind() != kind) continue;
        TabSheet* page = pageOf(*c);
        if (page && std::find(pages.begin(), pages.end(), page) == pages.end())
            pages.push_back(page);
    }
    return pages;
}

std::vector<Control*> everythingOn(const Form& form, const Control& page) {
    std::vector<Control*> found;
    for (Control* c : form.controls())
        if (c != &page && inside(*c, page)) found.push_back(c);
    return found;
}

void showPage(TabSheet& page) {
    std::vector<TabSheet*> path;
    for (Control* c = &page; c; c = c->parent())
        if (c->kind() == ControlKind::TabSheet)
            path.insert(path.begin(), static_cast<TabSheet*>(c));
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

namespace {

// The state a control keeps besides its texts and colours.
void readState(const Control& c, std::ostream& out) {
    switch (c.kind()) {
        case ControlKind::Edit:
            if (static_cast<const Edit&>(c).readOnly()) out << " read-only";
            break;
        case ControlKind::CheckBox:
            out << (static_cast<const CheckBox&>(c).checked() ? " checked" : " unchecked");
            break;
        case ControlKind::RadioButton:
            out << (static_cast<const RadioButton&>(c).checked() ? " checked" : " unchecked");
            break;
        case ControlKind::ComboBox:
            out << " item " << static_cast<const ComboBox&>(c).itemIndex();
            break;
        case ControlKind::TrackBar:
            out << " at " << static_cast<const TrackBar&>(c).position();
            break;
        case ControlKind::UpDown:
            out << " at " << static_cast<const UpDown&>(c).position();
            break;
        case ControlKind::StringGrid: {
            const auto& grid = static_cast<const StringGrid&>(c);
            for (int row = 0; row < grid.rowCount(); ++row)
                for (int col = 0; col < grid.colCount(); ++col)
                    out << " [" << col << ',' << row << "]\"" << grid.cellView(col, row) << '"';
            break;
        }
        default:
            break;
    }
}

}  // namespace

PageReading readPage(const Form& form, const Control& page) {
    PageReading seen;
    for (Control* c : everythingOn(form, page)) {
        std::ostringstream out;
        out << '"' << c->text() << "\" hint \"" << c->hint() << "\" colour " << c->color()
            << " font " << c->fontColor() << (c->visible() ? " visible" : " hidden")
            << (c->enabled() ? "" : " disabled");
        readState(*c, out);
        seen[c->name()] = out.str();
    }
    return seen;
}

std::string differences(const PageReading& before, const PageReading& after) {
    std::string lines;
    for (const auto& [name, state] : before) {
        const auto it = after.find(name);
        const std::string now = it == after.end() ? "(gone)" : it->second;
        if (now != state) lines += "  " + name + ": " + state + "\n    now " + now + "\n";
    }
    return lines;
}

// Plain text tests: a message may quote a 100 000-digit text.
bool expectedFailureBox(const RecordedBox& box) {
    if (box.icon != MsgIcon::Error) return true;
    const std::string& text = box.text;
    for (const char* fixed : {"Floating point division by zero.", "Floating point overflow.",
                              "Invalid floating point operation."})
        if (text == fixed) return true;
    for (const char* tail :
         {"' is not a valid floating point value.", "' is not a valid integer value."})
        if (text.starts_with("'") && text.ends_with(tail)) return true;
    return text.ends_with(": DOMAIN error") || text.ends_with(": SING error");
}

int checkBoxesSince(const ScriptedServices& services, size_t from) {
    for (size_t i = from; i < services.boxes.size(); ++i)
        EXPECT_TRUE(expectedFailureBox(services.boxes[i]))
            << "box \"" << services.boxes[i].title
            << "\": " << services.boxes[i].text.substr(0, 200);
    return static_cast<int>(services.boxes.size() - from);
}

void expectQuick(std::chrono::steady_clock::time_point start) {
    const auto spent = std::chrono::steady_clock::now() - start;
    EXPECT_LT(spent, kControlTimeLimit)
        << std::chrono::duration_cast<std::chrono::milliseconds>(spent).count() << " ms";
}

}  // namespace vt::hostile
