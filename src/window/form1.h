// The main window model: the notebooks and tab sheets of the whole program,
// the pages that fill them (built from the page table, one line per page),
// and the start-up (FormCreate) and close (FormClose) work.
//
// This header names no page: the start-up code reaches a page through the
// typed accessor page<P>(), so a change to a page rebuilds only that page and
// the window's own sources.
#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "app/page.h"
#include "app/string_list.h"
#include "controls/all.h"

namespace vt {

// Whether FormCreate runs every page's start step at once (scripts, tests,
// printouts), or first those of the pages on screen, leaving the others'
// steps for finishStart: the window can then be painted before the pages
// nobody sees yet are filled. Either way the pages end up the same.
enum class StartOrder { AllAtOnce, OnScreenFirst };

class Form1 : public Form {
public:
    // Builds every control from the form description; no change handler runs
    // while the window is built.
    explicit Form1(Services& services);
    ~Form1() override;

    void FormCreate(StartOrder order = StartOrder::AllAtOnce);
    void FormClose();

    // The start steps still waiting (OnScreenFirst): those of the pages on
    // screen now, or all of them, in FormCreate's order. Each runs as a user
    // event: a failing step is shown in the error box and the others still run.
    void finishStartOfShownPages();
    void finishStart();
    bool startFinished() const { return waiting_.empty(); }

    // The window's scratch list, created with the window and released on close.
    StringList* SharedList() { return sharedList_.get(); }

    TabSheet& sheet(const std::string& name) { return get<TabSheet>(name); }

    // The pages in the order of the page table (window/page_table.h).
    const std::vector<std::unique_ptr<Page>>& pages() const { return pages_; }

    // The page of type P; a window without one is a programming error.
    template <class P>
    P& page() const {
        for (const auto& candidate : pages_)
            if (auto* found = dynamic_cast<P*>(candidate.get())) return *found;
        throw std::logic_error(std::string("no page of type ") + typeid(P).name());
    }

private:
    struct WaitingStep {
        const Control* sheet;
        std::function<void()> run;
    };

    void clearStartMarkers();
    template <class P, class Step>
    void startStep(Step step);
    const Control& sheetOf(const Page& page);
    void runWaiting(bool onScreenOnly);

    std::vector<std::unique_ptr<Page>> pages_;
    std::unique_ptr<StringList> sharedList_;
    StartOrder order_ = StartOrder::AllAtOnce;
    std::vector<WaitingStep> waiting_;
};

// Builds the window and runs FormCreate. A failure inside FormCreate skips its
// remaining steps and is shown in the error box; the window still opens.
std::unique_ptr<Form1> createMainWindow(Services& services,
                                        StartOrder order = StartOrder::AllAtOnce);

}  // namespace vt
