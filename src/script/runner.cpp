#include "script/runner.h"

#include <fstream>
#include <iostream>
#include <sstream>

#include "script/properties.h"
#include "script/tokens.h"

namespace vt::script {

struct Runner::Command {
    const char* name;
    void (Runner::*handler)(const Args&);
    size_t minArgs;
    size_t maxArgs;
    const char* usage;
};

const std::vector<Runner::Command>& Runner::commands() {
    static const std::vector<Command> table = {
        {"type", &Runner::type, 2, 2, "type NAME TEXT"},
        {"click", &Runner::click, 1, 1, "click NAME"},
        {"mousedown", &Runner::mouseDown, 1, 4, "mousedown NAME [left|right|middle] [X Y|COL ROW]"},
        {"choose", &Runner::choose, 2, 2, "choose NAME INDEX"},
        {"keys", &Runner::keys, 2, 2, "keys NAME TEXT"},
        {"edit", &Runner::editCell, 4, 4, "edit GRID COL ROW TEXT"},
        {"select", &Runner::selectCell, 3, 3, "select GRID COL ROW"},
        {"key", &Runner::gridKey, 2, 2, "key GRID space|enter"},
        {"track", &Runner::track, 2, 2, "track NAME POS"},
        {"updown", &Runner::upDown, 2, 2, "updown NAME up|down"},
        {"wheel", &Runner::wheel, 2, 3, "wheel NAME up|down [N]"},
        {"answer", &Runner::answer, 1, 1, "answer yes|no|ok"},
        {"open", &Runner::open, 1, 1, "open PATH|cancel"},
        {"save", &Runner::save, 1, 1, "save PATH|cancel"},
        {"print", &Runner::print, 1, 1, "print NAME[.PROP]"},
        {"expect", &Runner::expect, 2, 2, "expect NAME[.PROP] VALUE"},
        {"expect-contains", &Runner::expectContains, 2, 2, "expect-contains NAME[.PROP] TEXT"},
        {"box", &Runner::box, 2, 2, "box TITLE TEXT"},
        {"expect-file", &Runner::expectFile, 2, 2, "expect-file PATH TEXT"},
    };
    return table;
}

Runner::Runner(std::string label, std::filesystem::path folder, std::ostream& out,
               const WindowFactory& makeWindow)
    : label_(std::move(label)),
      folder_(std::move(folder)),
      out_(out),
      window_(makeWindow(services_)) {
    boxLines_.assign(services_.boxes.size(), 0);
}

Runner::~Runner() = default;

void Runner::fail(const std::string& message) {
    ++tally_.failed;
    out_ << label_ << ':' << line_ << ": " << message << '\n';
}

void Runner::runLine(int number, const std::string& line) {
    line_ = number;
    if (isBlankOrComment(line)) return;
    try {
        run(tokenize(line));
    } catch (const std::exception& failure) {
        // A ScriptError says what is wrong with the line; anything else comes
        // from the model outside a user event.
        fail(failure.what());
    }
    boxLines_.resize(services_.boxes.size(), number);
}

void Runner::run(const Args& words) {
    const std::string& name = words.front();
    for (const Command& command : commands()) {
        if (name != command.name) continue;
        const Args args(words.begin() + 1, words.end());
        if (args.size() < command.minArgs || args.size() > command.maxArgs)
            throw ScriptError(std::string("usage: ") + command.usage);
        (this->*command.handler)(args);
        return;
    }
    throw ScriptError("unknown command " + formatToken(name));
}

Control& Runner::control(const std::string& name) {
    Control* found = window_->find(name);
    if (!found) throw ScriptError("unknown control " + formatToken(name));
    return *found;
}

std::string Runner::resolvePath(const std::string& path) const {
    const std::filesystem::path given(path);
    if (given.is_absolute() || folder_.empty()) return given.string();
    return (folder_ / given).lexically_normal().string();
}

void Runner::expect(const Args& a) {
    ++checks_;
    const std::string actual = readReference(*window_, services_, parseReference(a[0]));
    if (actual == a[1])
        pass();
    else
        fail("expected " + formatToken(a[1]) + ", got " + formatToken(actual));
}

void Runner::expectContains(const Args& a) {
    ++checks_;
    const std::string actual = readReference(*window_, services_, parseReference(a[0]));
    if (actual.find(a[1]) != std::string::npos)
        pass();
    else
        fail("expected a text containing " + formatToken(a[1]) + ", got " + formatToken(actual));
}

void Runner::box(const Args& a) {
    ++checks_;
    const std::string expected = "box " + formatToken(a[0]) + ' ' + formatToken(a[1]);
    if (checkedBoxes_ >= services_.boxes.size()) {
        fail("expected " + expected + ", got no box");
        return;
    }
    const RecordedBox& shown = services_.boxes[checkedBoxes_++];
    if (shown.title == a[0] && shown.text == a[1])
        pass();
    else
        fail("expected " + expected + ", got box " + formatToken(shown.title) + ' ' +
             formatToken(shown.text));
}

void Runner::expectFile(const Args& a) {
    ++checks_;
    const std::string path = resolvePath(a[0]);
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        fail("cannot read " + path);
        return;
    }
    std::ostringstream content;
    content << file.rdbuf();
    if (content.str() == a[1])
        pass();
    else
        fail("expected " + formatToken(a[1]) + ", got " + formatToken(content.str()));
}

void Runner::print(const Args& a) {
    const std::string value = readReference(*window_, services_, parseReference(a[0]));
    out_ << a[0] << " = " << formatToken(value) << '\n';
}

Tally Runner::finish() {
    if (finished_) return tally_;
    finished_ = true;
    for (size_t i = checkedBoxes_; i < services_.boxes.size(); ++i) {
        const RecordedBox& shown = services_.boxes[i];
        const std::string what = "box " + formatToken(shown.title) + ' ' + formatToken(shown.text);
        ++tally_.failed;
        if (boxLines_[i] == 0)
            out_ << label_ << ": " << what << " shown at start-up was not checked\n";
        else
            out_ << label_ << ':' << boxLines_[i] << ": " << what << " was not checked\n";
    }
    if (checks_ == 0) {
        ++tally_.failed;
        out_ << label_ << ": the script checks nothing\n";
    }
    return tally_;
}

Tally runScript(std::istream& in, const std::string& label, const std::filesystem::path& folder,
                std::ostream& out, const WindowFactory& makeWindow) {
    std::unique_ptr<Runner> runner;
    try {
        runner = std::make_unique<Runner>(label, folder, out, makeWindow);
    } catch (const std::exception& failure) {
        out << label << ": the window could not be built: " << failure.what() << '\n';
        return {0, 1};
    }
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (number == 1 && line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);  // UTF-8 BOM
        runner->runLine(number, line);
    }
    return runner->finish();
}

Tally runFile(const std::string& path, std::ostream& out, const WindowFactory& makeWindow) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        out << path << ": cannot open the script\n";
        return {0, 1};
    }
    return runScript(in, path, std::filesystem::path(path).parent_path(), out, makeWindow);
}

int runCommandLine(int argc, char** argv, std::ostream& out, const WindowFactory& makeWindow) {
    if (argc < 2) {
        std::cerr << "usage: " << (argc > 0 ? argv[0] : "voltana-script") << " FILE...\n";
        return 2;
    }
    Tally total;
    for (int i = 1; i < argc; ++i) {
        const Tally tally = runFile(argv[i], out, makeWindow);
        if (argc > 2)
            out << argv[i] << ": " << tally.passed << " passed, " << tally.failed << " failed\n";
        total += tally;
    }
    out << total.passed << " passed, " << total.failed << " failed" << std::endl;
    return total.failed == 0 ? 0 : 1;
}

}  // namespace vt::script
