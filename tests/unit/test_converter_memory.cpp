// The converter under a memory limit: an import or a wider table that would
// need more memory than is left is refused before anything changes. The
// table, the row count, the text area and the arrows stay as they were, the
// status says why, and no box appears. Each case runs in a child process
// whose address space is limited (setrlimit), so the test program keeps its
// own memory. AddressSanitizer reserves terabytes of address space for itself,
// so a limit cannot be set under it: the cases are skipped there.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "controls/all.h"
#include "controls/scripted_services.h"
#include "controls/user_events.h"
#include "window/form1.h"

#if defined(__SANITIZE_ADDRESS__)
#define VOLTANA_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VOLTANA_ADDRESS_SANITIZER 1
#endif
#endif

namespace vt {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kHeadroom = std::size_t{1} << 30;

std::size_t virtualSize() {
    std::ifstream statm("/proc/self/statm");
    std::size_t pages = 0;
    statm >> pages;
    return pages * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
}

// Runs CHECKS in a child process limited to its present size plus kHeadroom.
// What the child found wrong, as text; empty when all held.
std::string underMemoryLimit(const std::function<std::string()>& checks) {
    int channel[2];
    if (::pipe(channel) != 0) return "no pipe";
    const pid_t child = ::fork();
    if (child < 0) return "no child";
    if (child == 0) {
        ::close(channel[0]);
        const rlimit limit{virtualSize() + kHeadroom, virtualSize() + kHeadroom};
        std::string report;
        if (::setrlimit(RLIMIT_AS, &limit) != 0) report = "setrlimit failed";
        try {
            if (report.empty()) report = checks();
        } catch (const std::exception& failure) {
            report = std::string("threw ") + failure.what();
        }
        if (!report.empty() && ::write(channel[1], report.data(), report.size()) < 0) _exit(2);
        _exit(0);
    }
    ::close(channel[1]);
    std::string report;
    char buffer[512];
    for (ssize_t got; (got = ::read(channel[0], buffer, sizeof buffer)) > 0;)
        report.append(buffer, static_cast<std::size_t>(got));
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status))
        report += " the child died (signal " + std::to_string(WTERMSIG(status)) + ")";
    return report;
}

// The window model with the converter's controls at hand; CHECK notes what differs.
class Converter {
public:
    Converter() : form_(createMainWindow(services_)) {}

    template <class T = Control>
    T& get(const std::string& name) {
        return static_cast<T&>(*form_->find(name));
    }
    std::string cell(int col, int row) { return get<StringGrid>("s").cell(col, row); }

    void import(const std::string& path) {
        services_.openResults.push_back(path);
        user::click(get("But_open"));
    }

    void check(const std::string& what, const std::string& expected, const std::string& got) {
        if (expected != got)
            report += what + ": expected \"" + expected + "\", got \"" + got + "\"\n";
    }
    std::string finish() {
        for (const RecordedBox& box : services_.boxes) report += "box: " + box.text + "\n";
        return report;
    }

    std::string report;

private:
    ScriptedServices services_;
    std::unique_ptr<Form> form_;
};

class ConverterMemoryTest : public ::testing::Test {
protected:
    void SetUp() override {
#ifdef VOLTANA_ADDRESS_SANITIZER
        GTEST_SKIP() << "no address-space limit under AddressSanitizer";
#endif
        folder_ = fs::temp_directory_path() /
                  ("voltana_memory_" +
                   std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    std::string write(const std::string& name, const std::string& line, int count) {
        const fs::path path = folder_ / name;
        std::ofstream out(path, std::ios::binary);
        for (int i = 0; i < count; ++i) out << line << '\n';
        return path.string();
    }

    fs::path folder_;
};

// 2 000 000 lines of "," in 1000 columns: 16 GB of cells, far past the limit.
TEST_F(ConverterMemoryTest, ImportPastTheLimitChangesNothing) {
    const std::string small = write("small.csv", "Nr,\"Rezystor 1k\"", 2);
    const std::string huge = write("huge.csv", ",", 2000000);
    EXPECT_EQ(
        underMemoryLimit([&] {
            Converter converter;
            converter.import(small);
            user::click(converter.get("konwersja_ukosnik"));
            user::type(converter.get<Edit>("Edit76"), "1000");
            converter.import(huge);
            converter.check("status", "!!! - problemy z otworzeniem pliku",
                            converter.get("Label494").text());
            converter.check("row count", "Ilość wierszy: 2", converter.get("Label492").text());
            converter.check("rows", "2", std::to_string(converter.get<StringGrid>("s").rowCount()));
            converter.check("columns", "10",
                            std::to_string(converter.get<StringGrid>("s").colCount()));
            converter.check("cell", "Rezystor 1k", converter.cell(1, 1));
            converter.check("code lines", "7",
                            std::to_string(converter.get<RichEdit>("RichEdit1").lines().size()));
            return converter.finish();
        }),
        "");
}

// 2 000 000 rows in one column take 16 MB; the arrows' step to 1000 columns
// would take 16 GB. The arrows and the field go back to the table's count.
TEST_F(ConverterMemoryTest, ColumnArrowsPastTheLimitChangeNothing) {
    const std::string tall = write("tall.csv", "x", 2000000);
    EXPECT_EQ(
        underMemoryLimit([&] {
            Converter converter;
            user::type(converter.get<Edit>("Edit76"), "1");
            converter.import(tall);
            converter.check("import", "otwieranie pliku - OK", converter.get("Label494").text());
            user::type(converter.get<Edit>("Edit76"), "999");
            user::upDown(converter.get<UpDown>("UpDown2"), UpDownButton::Up);
            converter.check("status", "!!! - za mało pamięci", converter.get("Label494").text());
            converter.check("columns", "1",
                            std::to_string(converter.get<StringGrid>("s").colCount()));
            converter.check("arrows", "1",
                            std::to_string(converter.get<UpDown>("UpDown2").position()));
            converter.check("field", "1", converter.get<Edit>("Edit76").text());
            converter.check("last cell", "x", converter.cell(0, 1999999));

            // A change that fits still works.
            user::upDown(converter.get<UpDown>("UpDown2"), UpDownButton::Up);
            converter.check("status", "zmieniono ilość kolumn", converter.get("Label494").text());
            converter.check("columns", "2",
                            std::to_string(converter.get<StringGrid>("s").colCount()));
            return converter.finish();
        }),
        "");
}

}  // namespace
}  // namespace vt
