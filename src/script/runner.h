// Runs *.vts scripts against a fresh window model: user actions go through
// vt::user (the same door the Qt view uses), checks compare what the
// controls hold, and every failure is reported as "FILE:LINE: …".
//
// Counting: every check that holds is one pass; every check that does not,
// every refused user action and every line the runner cannot run (unknown
// command, control or property, bad arguments) is one failure, as is each
// message box nobody checked and a script that checks nothing. Failure lines
// go to the output as they happen; `print` writes `NAME[.PROP] = VALUE`.
//
// Beyond the command table: `click TabSheetN` is a click on that tab (its
// notebook shows it); `mousedown` on a shape or image takes optional pixel
// coordinates X Y and otherwise presses the middle of the control; a
// notebook's `text` is the caption of the tab it shows. `key GRID space|enter`
// presses Space or Enter on a grid (not in its cell editor): its key handler
// works the current cell, which `select` moves. Besides the listed
// properties, `top`, a shape's `pencolor`, an image's `picture`, a grid's
// `editable` and a rich edit's `count` (lines) can be read.
#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "controls/all.h"
#include "controls/scripted_services.h"

namespace vt::script {

struct Tally {
    int passed = 0;
    int failed = 0;
    Tally& operator+=(const Tally& other) {
        passed += other.passed;
        failed += other.failed;
        return *this;
    }
};

// Builds the window a script runs against (built and ready, FormCreate done).
// The runner knows no window of its own: voltana-script passes the program's.
using WindowFactory = std::function<std::unique_ptr<Form>(Services&)>;

class Runner {
public:
    // `label` names the script in reports; relative paths of open, save and
    // expect-file lead from `folder`.
    Runner(std::string label, std::filesystem::path folder, std::ostream& out,
           const WindowFactory& makeWindow);
    ~Runner();
    Runner(const Runner&) = delete;
    Runner& operator=(const Runner&) = delete;

    void runLine(int number, const std::string& line);
    // Fails the boxes nobody checked and a script without checks; call once,
    // after the last line.
    Tally finish();

    Form& window() { return *window_; }
    ScriptedServices& services() { return services_; }

private:
    using Args = std::vector<std::string>;
    struct Command;
    static const std::vector<Command>& commands();

    void run(const Args& words);
    void pass() { ++tally_.passed; }
    void fail(const std::string& message);
    Control& control(const std::string& name);
    // The named control, which must be of kind T.
    template <class T>
    T& typed(const std::string& name);
    std::string resolvePath(const std::string& path) const;
    // Throws the reason a user action on the control was refused.
    [[noreturn]] void refused(const Control& control, const std::string& otherwise) const;

    // Checks.
    void expect(const Args& a);
    void expectContains(const Args& a);
    void box(const Args& a);
    void expectFile(const Args& a);
    void print(const Args& a);
    // User actions.
    void type(const Args& a);
    void click(const Args& a);
    void mouseDown(const Args& a);
    void choose(const Args& a);
    void keys(const Args& a);
    void editCell(const Args& a);
    void selectCell(const Args& a);
    void gridKey(const Args& a);
    void track(const Args& a);
    void upDown(const Args& a);
    void wheel(const Args& a);
    // Dialog answers.
    void answer(const Args& a);
    void open(const Args& a);
    void save(const Args& a);

    std::string label_;
    std::filesystem::path folder_;
    std::ostream& out_;
    ScriptedServices services_;
    std::unique_ptr<Form> window_;
    Tally tally_;
    int line_ = 0;
    int checks_ = 0;  // check lines run, whatever their outcome
    // The line that showed each recorded box (0: shown while the window opened).
    std::vector<int> boxLines_;
    size_t checkedBoxes_ = 0;
    bool finished_ = false;
};

// Runs a script read from `in`.
Tally runScript(std::istream& in, const std::string& label, const std::filesystem::path& folder,
                std::ostream& out, const WindowFactory& makeWindow);
// Runs the script file at `path` (relative paths inside it lead from its folder).
Tally runFile(const std::string& path, std::ostream& out, const WindowFactory& makeWindow);
// The whole command line of a runner tool: every file against a fresh window,
// a tally line per file when there are several, then "N passed, M failed".
// Returns the tool's exit status: 0 when nothing failed, 1 otherwise, 2 for
// no files.
int runCommandLine(int argc, char** argv, std::ostream& out, const WindowFactory& makeWindow);

}  // namespace vt::script
