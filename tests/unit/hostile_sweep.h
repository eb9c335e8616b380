// What the hostile-input sweeps share: the hostile texts, the pages and their
// controls found by walking the window model (a new page is covered without
// touching a sweep), a page shown the way a user gets there and read the way
// a user sees it, the program's own failure boxes, and a hang guard.
#pragma once

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "controls/all.h"
#include "controls/scripted_services.h"

namespace vt::hostile {

// Texts no calculation can use: blanks, letters, numbers beyond the double
// range, NaN and infinity, wrong separators, 100 000 digits, full-width
// digits, NUL, control and invalid UTF-8 bytes.
const std::vector<std::string>& hostileTexts();

// A generous bound for everything one control goes through: a control takes
// milliseconds, so only a runaway loop comes near it.
constexpr auto kControlTimeLimit = std::chrono::seconds(2);
// A control still busy after this has hung: the sweep ends there, naming it.
constexpr auto kHangLimit = std::chrono::seconds(60);

// Ends the test program when the work it watches runs past kHangLimit; a
// hang would otherwise stall the sweep without saying where.
class HangGuard {
public:
    explicit HangGuard(std::string what);
    ~HangGuard();
    HangGuard(const HangGuard&) = delete;
    HangGuard& operator=(const HangGuard&) = delete;

private:
    std::mutex mutex_;
    std::condition_variable finished_;
    bool done_ = false;
    std::thread watcher_;  // last: it starts once the members it uses exist
};

bool inside(const Control& control, const Control& ancestor);

// The page a control belongs to: its nearest tab sheet.
TabSheet* pageOf(const Control& control);

template <class T>
std::vector<T*> controlsOn(const Form& form, const Control& page) {
    std::vector<T*> found;
    for (Control* c : form.controls())
        if (c->kind() == T::kKind && pageOf(*c) == &page) found.push_back(static_cast<T*>(c));
    return found;
}

// The pages holding at least one control of the kind, in the window's order.
std::vector<TabSheet*> pagesWith(const Form& form, ControlKind kind);

std::vector<Control*> everythingOn(const Form& form, const Control& page);

// Shows the page the way a user gets there: its tab, and the tabs above it.
void showPage(TabSheet& page);

// What the user sees of a page: every control's texts, colours and state
// (checked, position, chosen item, grid cells).
using PageReading = std::map<std::string, std::string>;
PageReading readPage(const Form& form, const Control& page);

// The differences between two readings of a page, one line each.
std::string differences(const PageReading& before, const PageReading& after);

// The program's own failure messages (bad number text, checked arithmetic,
// the library math box) and boxes that are no errors; any other error box is
// a fault reaching the user.
bool expectedFailureBox(const RecordedBox& box);

// Checks every box shown since `from` (an index into services.boxes) and
// returns how many there were.
int checkBoxesSince(const ScriptedServices& services, size_t from);

// The time spent since `start` stays under kControlTimeLimit.
void expectQuick(std::chrono::steady_clock::time_point start);

}  // namespace vt::hostile
