// What a big text grid costs: filling a table of short cells (as the CSV
// import does), changing its column and row counts, inserting and deleting a
// row near the top (the grid-editing buttons), and the memory the filled
// table holds. Each case runs at 100 000 and 1 000 000 rows of 10 columns, so
// the two sizes show whether a cost grows linearly with the rows. The second
// argument of the fill cases is the way of filling: 0 cell by cell, 1 by rows.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/grid_editing.h"
#include "controls/all.h"
#include "controls/scripted_services.h"

namespace {

constexpr int kCols = 10;

// A short text like a CSV field of numbers and words: 3 to 8 characters.
std::string cellText(int col, int row) {
    static const char* const kWords[] = {"ab", "żółw", "R12", "kΩ", "10,5", "X"};
    return std::to_string(row % 9973) + kWords[(row + col) % 6];
}

struct Table {
    vt::ScriptedServices services;
    vt::Form form{"Form1", services};
    vt::StringGrid& grid = form.add<vt::StringGrid>("s", form, {0, 0, 400, 300});
};

// Two ways to fill: cell by cell into a table of the final size, or row by
// row at the bottom as an importer does (one row of texts reused throughout).
enum Way { kByCell, kByRow };

void fill(vt::StringGrid& grid, int rows, Way way) {
    grid.setColCount(kCols);
    if (way == kByCell) {
        grid.setRowCount(rows);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < kCols; ++c) grid.setCell(c, r, cellText(c, r));
        return;
    }
    grid.setRowCount(1);
    grid.reserveRows(rows);
    std::vector<std::string> texts(kCols);
    std::vector<std::string_view> fields(kCols);
    for (int r = 1; r < rows; ++r) {
        for (int c = 0; c < kCols; ++c) fields[c] = texts[c] = cellText(c, r);
        grid.appendRow(fields);
    }
}

std::unique_ptr<Table> filledTable(int rows, Way way = kByCell) {
    auto table = std::make_unique<Table>();
    fill(table->grid, rows, way);
    return table;
}

void BM_Fill(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    for (auto _ : state) {
        Table table;
        fill(table.grid, rows, static_cast<Way>(state.range(1)));
        benchmark::DoNotOptimize(table.grid.rowCount());
    }
    state.SetItemsProcessed(state.iterations() * rows);
}

// Adds a column, then takes it away again: two count changes per iteration.
void BM_SetColCount(benchmark::State& state) {
    auto table = filledTable(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        table->grid.setColCount(kCols + 1);
        table->grid.setColCount(kCols);
    }
}

// Adds a tenth more rows, then drops them again.
void BM_SetRowCount(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    auto table = filledTable(rows);
    for (auto _ : state) {
        table->grid.setRowCount(rows + rows / 10);
        table->grid.setRowCount(rows);
    }
}

// The grid-editing operations on the second data row: an empty row inserted
// below it, then the inserted row deleted again (the user answers Yes).
void BM_InsertDeleteRowNearTop(benchmark::State& state) {
    auto table = filledTable(static_cast<int>(state.range(0)));
    vt::StringGrid& grid = table->grid;
    grid.setRow(2);
    for (auto _ : state) {
        vt::GridInsert(grid, vt::kInsertRow);
        vt::GridDeleteRow(grid, 3);
        table->services.boxes.clear();
    }
}

// Peak resident memory of a process that fills the table. A fork would
// inherit this process's heap, so a fresh copy of the program does the
// filling: started with kFillRowsVariable set, its one benchmark is a single
// fill of that many rows, after which it writes its peak to the descriptor
// named by kReportFdVariable. The peak is the new program's own high-water
// mark (VmHWM): getrusage would also count the forked copy of this process
// that the exec replaced. The figure is less the peak of a copy that fills
// nothing.
constexpr const char* kFillRowsVariable = "VOLTANA_BENCH_FILL_ROWS";
constexpr const char* kFillByRowVariable = "VOLTANA_BENCH_FILL_BY_ROW";
constexpr const char* kReportFdVariable = "VOLTANA_BENCH_REPORT_FD";
constexpr const char* kFillOnce = "FillOnce";

long ownPeakKb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
    return -1;
}

[[maybe_unused]] const bool fillingCopy = [] {
    const char* rows = std::getenv(kFillRowsVariable);
    const char* reportFd = std::getenv(kReportFdVariable);
    if (!rows || !reportFd) return false;
    const int count = std::atoi(rows);
    const int fd = std::atoi(reportFd);
    const Way way = std::getenv(kFillByRowVariable) ? kByRow : kByCell;
    benchmark::RegisterBenchmark(kFillOnce, [count, way, fd](benchmark::State& state) {
        for (auto _ : state) {
            auto table = count > 0 ? filledTable(count, way) : std::make_unique<Table>();
            benchmark::DoNotOptimize(table->grid.rowCount());
        }
        const std::string peak = std::to_string(ownPeakKb());
        if (write(fd, peak.data(), peak.size()) < 0) state.SkipWithError("no report");
    })->Iterations(1);
    return true;
}();

long childPeakKb(int rows, Way way) {
    int report[2];
    if (pipe(report) != 0) return -1;
    const pid_t child = fork();
    if (child == 0) {
        close(report[0]);
        setenv(kFillRowsVariable, std::to_string(rows).c_str(), 1);
        setenv(kReportFdVariable, std::to_string(report[1]).c_str(), 1);
        if (way == kByRow) setenv(kFillByRowVariable, "1", 1);
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDOUT_FILENO);
        const std::string filter = std::string("--benchmark_filter=^") + kFillOnce;
        execl("/proc/self/exe", "bench_grid_store", filter.c_str(), static_cast<char*>(nullptr));
        std::_Exit(127);
    }
    close(report[1]);
    std::string text;
    char buffer[64];
    for (ssize_t n; (n = read(report[0], buffer, sizeof buffer)) > 0;) text.append(buffer, n);
    close(report[0]);
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || status != 0 || text.empty()) return -1;
    return std::atol(text.c_str());
}

void BM_FilledMemory(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    long peakKb = 0;
    const Way way = static_cast<Way>(state.range(1));
    for (auto _ : state) peakKb = childPeakKb(rows, way) - childPeakKb(0, way);
    state.counters["peak_MB"] = static_cast<double>(peakKb) / 1024.0;
    state.counters["bytes_per_cell"] = static_cast<double>(peakKb) * 1024.0 / (rows * kCols);
}

#define GRID_SIZES Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond)
#define GRID_SIZES_AND_WAYS \
    ArgsProduct({{100'000, 1'000'000}, {kByCell, kByRow}})->Unit(benchmark::kMillisecond)
BENCHMARK(BM_Fill)->GRID_SIZES_AND_WAYS->Iterations(1);
BENCHMARK(BM_SetColCount)->GRID_SIZES->Iterations(2);
BENCHMARK(BM_SetRowCount)->GRID_SIZES->Iterations(2);
BENCHMARK(BM_InsertDeleteRowNearTop)->GRID_SIZES->Iterations(2);
BENCHMARK(BM_FilledMemory)->GRID_SIZES_AND_WAYS->Iterations(1);

}  // namespace
