// End to end on a converter-sized file: generates a CSV of ROWS rows × 10
// columns, then times reading it into a table (each line split by the grid
// text rules and appended as a row), and its peak memory, in a fresh process,
// next to Python's csv module reading the same file into lists (its own peak
// from getrusage). Prints both side by side for every size; the sizes show
// whether the cost grows linearly with the rows.
//
//   csv_bench [ROWS ...]          default: 100000 1000000
//   csv_bench --run FILE          one pipeline run (used by the above)
#include <sys/wait.h>
#include <unistd.h>

#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/grid_text.h"
#include "controls/all.h"
#include "controls/scripted_services.h"

namespace {

constexpr int kCols = 10;

// A line like a parts list: numbers, codes, a Polish word, now and then a
// quoted field with a blank, about 55 bytes.
std::string csvLine(int row) {
    static const char* const kWords[] = {"rezystor", "żółw", "dioda", "kondensator"};
    std::string line = std::to_string(row + 1);
    line += ",R";
    line += std::to_string(row * 7 % 1000);
    line += ',';
    line += std::to_string(row % 97);
    line += '.';
    line += std::to_string(row % 10);
    line += ',';
    line += kWords[row % 4];
    line += row % 10 == 0 ? ",\"Rezystor 1k\"," : ",a b,";
    line += "100n,X7R,0805,12.5,ok\n";
    return line;
}

std::string makeFile(int rows) {
    const std::string path = "/tmp/voltana_csv_bench_" + std::to_string(rows) + ".csv";
    std::ofstream out(path, std::ios::binary);
    for (int r = 0; r < rows; ++r) out << csvLine(r);
    return path;
}

// Seconds of processor time this process has used: on a shared machine the
// wall-clock time says more about the other processes than about this one.
double cpuSeconds() {
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

// The process's own peak resident memory in kB (VmHWM: this program only,
// not the process it was forked from).
long ownPeakKb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
    return -1;
}

// The table filled as the import does it: each line split by the grid text
// rules, its fields appended as one row.
int importByGridTextRules(const std::string& path, vt::StringGrid& grid) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream buffer;
    buffer << in.rdbuf();
    const std::string text = std::move(buffer).str();
    grid.setColCount(kCols);
    grid.setRowCount(1);
    grid.reserveRows(static_cast<int>(text.size() / 40), text.size() / 4);
    std::vector<std::string_view> views;
    bool first = true;
    for (size_t start = 0; start < text.size();) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const std::vector<std::string> fields =
            vt::splitDelimited(text.substr(start, end - start));
        views.assign(fields.begin(), fields.end());
        if (first) {
            for (int c = 0; c < kCols && c < static_cast<int>(fields.size()); ++c)
                grid.setCell(c, 0, fields[static_cast<size_t>(c)]);
            first = false;
        } else {
            grid.appendRow(views);
        }
        start = end + 1;
    }
    return grid.rowCount();
}

// One run in this fresh process: prints "rows import_cpu_s peak_kb".
int runPipeline(const std::string& path) {
    vt::ScriptedServices services;
    vt::Form form{"Form1", services};
    auto& grid = form.add<vt::StringGrid>("s", form, {0, 0, 400, 300});
    const double start = cpuSeconds();
    const int rows = importByGridTextRules(path, grid);
    const double importSeconds = cpuSeconds() - start;
    std::printf("%d %.3f %ld\n", rows, importSeconds, ownPeakKb());
    return 0;
}

// Runs a command and returns what it printed.
std::string output(const std::string& command) {
    std::string text;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, pipe)) text += buffer;
        pclose(pipe);
    }
    return text;
}

constexpr const char* kPython =
    "import csv, resource, sys, time\n"
    "start = time.process_time()\n"
    "with open(sys.argv[1], newline='', encoding='utf-8') as f:\n"
    "    rows = list(csv.reader(f))\n"
    "elapsed = time.process_time() - start\n"
    "print(len(rows), '%.3f' % elapsed, resource.getrusage(resource.RUSAGE_SELF).ru_maxrss)\n";

// The shell hands the script to python3 from this variable, unquoted.
constexpr const char* kPythonVariable = "VOLTANA_CSV_BENCH_PY";

struct Figures {
    long rows = -1;
    double seconds = 0;
    long peakKb = -1;
};

Figures parse(const std::string& line) {
    Figures figures;
    std::istringstream(line) >> figures.rows >> figures.seconds >> figures.peakKb;
    return figures;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string_view(argv[1]) == "--run") return runPipeline(argv[2]);
    std::vector<int> sizes;
    for (int i = 1; i < argc; ++i) sizes.push_back(std::atoi(argv[i]));
    if (sizes.empty()) sizes = {100'000, 1'000'000};
    char selfPath[4096] = {};
    if (readlink("/proc/self/exe", selfPath, sizeof selfPath - 1) < 0) return 1;
    const std::string self = selfPath;
    setenv(kPythonVariable, kPython, 1);

    std::printf("%9s %8s | %-24s | %-24s | %s\n", "rows", "file MB", "import: CPU s, peak MB",
                "Python csv: CPU s, peak", "time, memory vs Python");
    for (const int rows : sizes) {
        const std::string path = makeFile(rows);
        std::ifstream sized(path, std::ios::binary | std::ios::ate);
        const double fileMb = static_cast<double>(sized.tellg()) / 1e6;
        const Figures ours = parse(output("'" + self + "' --run '" + path + "'"));
        const Figures python = parse(output("python3 -c \"$" + std::string(kPythonVariable) +
                                            "\" '" + path + "'"));
        std::printf("%9d %8.1f | %8.3f s %9.1f MB | %8.3f s %9.1f MB | %5.2f× %5.2f×\n", rows,
                    fileMb, ours.seconds, ours.peakKb / 1024.0, python.seconds,
                    python.peakKb / 1024.0, ours.seconds / python.seconds,
                    static_cast<double>(ours.peakKb) / static_cast<double>(python.peakKb));
        if (ours.rows != python.rows)
            std::printf("  rows differ: %ld imported, %ld read by Python\n", ours.rows,
                        python.rows);
        std::remove(path.c_str());
    }
    return 0;
}
