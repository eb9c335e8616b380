// The converter end to end on a big file: generates a CSV of ROWS rows × 10
// columns, then times the converter's import, conversion and save, with the
// peak memory after the import and in all, in a fresh process, next to
// Python's csv module reading the same file into lists (its own peak from
// getrusage). Prints both side by side for every size; the sizes show whether
// each step grows linearly with the rows.
//
//   csv_bench [ROWS ...]          default: 100000 1000000
//   csv_bench --run FILE          one pipeline run (used by the above)
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "controls/all.h"
#include "controls/scripted_services.h"
#include "csvtool/csv_import.h"
#include "csvtool/grid_code.h"
#include "csvtool/text_save.h"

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
double cpuSeconds() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

// The process's own peak resident memory in kB (VmHWM: this program only,
// not the process it was forked from).
long ownPeakKb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
    return -1;
}

// The generated text as the converter's text area holds it: one item a line.
std::vector<std::string> textLines(const std::string& text) {
    std::vector<std::string> lines;
    for (size_t start = 0; start < text.size();) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        lines.emplace_back(text, start, end - start);
        start = end + 1;
    }
    return lines;
}

// One run of the converter's steps in this fresh process, as its buttons run
// them: import (read the file, load the table), conversion (generate the
// code), save (the code's lines to a file). Prints "rows import_s convert_s
// save_s import_peak_kb peak_kb", processor seconds.
int runPipeline(const std::string& path) {
    vt::ScriptedServices services;
    vt::Form form{"Form1", services};
    auto& grid = form.add<vt::StringGrid>("s", form, {0, 0, 400, 300});
    grid.setColCount(kCols);
    grid.setFixedCols(0);

    double start = cpuSeconds();
    const vt::csv::CsvFile file = vt::csv::readCsvFile(path);
    if (file.error) return 1;
    vt::csv::loadIntoGrid(grid, file.lines, ',', kCols);
    const double importSeconds = cpuSeconds() - start;
    const long importPeakKb = ownPeakKb();

    start = cpuSeconds();
    const vt::csv::GeneratedCode code = vt::csv::generateCode(grid, {});
    const double convertSeconds = cpuSeconds() - start;

    const std::vector<std::string> lines = textLines(code.text);
    const std::string target = path + ".cpp.txt";
    start = cpuSeconds();
    const bool saved = !vt::csv::saveText(target, lines);
    const double saveSeconds = cpuSeconds() - start;
    std::remove(target.c_str());
    if (!saved) return 1;
    std::printf("%d %.3f %.3f %.3f %ld %ld\n", grid.rowCount(), importSeconds, convertSeconds,
                saveSeconds, importPeakKb, ownPeakKb());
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
    double importSeconds = 0;
    double convertSeconds = 0;
    double saveSeconds = 0;
    long importPeakKb = -1;
    long peakKb = -1;
};

Figures parseOurs(const std::string& line) {
    Figures f;
    std::istringstream(line) >> f.rows >> f.importSeconds >> f.convertSeconds >> f.saveSeconds >>
        f.importPeakKb >> f.peakKb;
    return f;
}

Figures parsePython(const std::string& line) {
    Figures f;
    std::istringstream(line) >> f.rows >> f.importSeconds >> f.peakKb;
    f.importPeakKb = f.peakKb;
    return f;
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

    std::printf("%9s %7s | %-35s | %-21s | %s\n", "rows", "file MB",
                "converter: import conv save (CPU s)", "Python csv: s, peak", "import vs Python");
    std::printf("%9s %7s | %-35s | %-21s | %s\n", "", "", "  peak MB: after import, in all", "",
                "time, peak memory");
    for (const int rows : sizes) {
        const std::string path = makeFile(rows);
        std::ifstream sized(path, std::ios::binary | std::ios::ate);
        const double fileMb = static_cast<double>(sized.tellg()) / 1e6;
        const Figures ours = parseOurs(output("'" + self + "' --run '" + path + "'"));
        const Figures python = parsePython(
            output("python3 -c \"$" + std::string(kPythonVariable) + "\" '" + path + "'"));
        std::printf("%9d %7.1f | %9.3f %9.3f %9.3f %6s | %8.3f s %7.1f MB | %5.2f× %5.2f×\n", rows,
                    fileMb, ours.importSeconds, ours.convertSeconds, ours.saveSeconds, "",
                    python.importSeconds, python.peakKb / 1024.0,
                    ours.importSeconds / python.importSeconds,
                    static_cast<double>(ours.importPeakKb) / static_cast<double>(python.peakKb));
        std::printf("%9s %7s | %9.1f %9.1f %16s |\n", "", "", ours.importPeakKb / 1024.0,
                    ours.peakKb / 1024.0, "");
        if (ours.rows != python.rows)
            std::printf("  rows differ: %ld in the table, %ld read by Python\n", ours.rows,
                        python.rows);
        std::remove(path.c_str());
    }
    return 0;
}
