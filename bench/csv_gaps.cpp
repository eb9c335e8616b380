// How long the converter page holds the window without letting it repaint:
// runs the page's own buttons (open, convert, save, insert and delete a row)
// on a CSV file through the window model, and prints for each the time it
// took and the longest stretch between two chances to repaint (the start of
// the busy cursor, each keepResponsive call, its end). Wall-clock seconds,
// so run it on a quiet machine.
//
//   csv_gaps FILE
#include <chrono>
#include <cstdio>
#include <string>

#include "controls/all.h"
#include "controls/scripted_services.h"
#include "controls/user_events.h"
#include "window/form1.h"

namespace {

using Clock = std::chrono::steady_clock;

double seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

class GapWatch : public vt::ScriptedServices {
public:
    void beginBusy() override {
        ScriptedServices::beginBusy();
        if (busyDepth == 1) start_ = last_ = Clock::now(), longest_ = {}, calls_ = 0;
    }
    void endBusy() override {
        ScriptedServices::endBusy();
        if (busyDepth == 0) mark(), total_ = Clock::now() - start_;
    }
    void keepResponsive() override {
        ScriptedServices::keepResponsive();
        mark();
        ++calls_;
    }

    void print(const char* step) const {
        std::printf("%-14s %8.3f s in all, longest without repaint %6.3f s, %7d progress calls\n",
                    step, seconds(total_), seconds(longest_), calls_);
    }

private:
    void mark() {
        const Clock::time_point now = Clock::now();
        if (now - last_ > longest_) longest_ = now - last_;
        last_ = now;
    }

    Clock::time_point start_;
    Clock::time_point last_;
    Clock::duration longest_{};
    Clock::duration total_{};
    int calls_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: csv_gaps FILE\n");
        return 2;
    }
    GapWatch services;
    auto form = vt::createMainWindow(services);
    const auto click = [&](const char* name, const char* step) {
        vt::Control* button = form->find(name);
        const int scopes = services.busyScopes;
        if (!button || !vt::user::click(*button)) {
            std::fprintf(stderr, "%s did not take the click\n", name);
            return false;
        }
        if (services.busyScopes == scopes)
            std::printf("%-14s no busy cursor\n", step);
        else
            services.print(step);
        return true;
    };
    services.openResults.push_back(argv[1]);
    services.saveResults.push_back(std::string(argv[1]) + ".cpp.txt");
    const bool done = click("But_open", "import") && click("konwersja_ukosnik", "conversion") &&
                      click("But_zapisz", "save") && click("Button3", "insert row") &&
                      click("Button4", "delete row");
    std::remove((std::string(argv[1]) + ".cpp.txt").c_str());
    std::printf("status: %s\n", form->find("Label494")->text().c_str());
    return done ? 0 : 1;
}
