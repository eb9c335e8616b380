// The converter keeps the window alive through every phase of a long import
// and conversion: each phase reports progress (and so lets the window repaint)
// while it runs, not only once it is over, all inside the busy cursor.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "controls/all.h"
#include "controls/scripted_services.h"
#include "controls/user_events.h"
#include "csvtool/progress.h"
#include "window/form1.h"

namespace vt {
namespace {

// Records the status line each time the window is let to repaint.
class StatusWatch : public ScriptedServices {
public:
    void keepResponsive() override {
        ScriptedServices::keepResponsive();
        EXPECT_GT(busyDepth, 0) << "repaint outside the busy cursor";
        if (status) seen.push_back(status->text());
    }

    // The percentages shown for STEP, in the order shown.
    std::vector<int> percents(const std::string& step) const {
        std::vector<int> found;
        const std::string head = step + " - ";
        for (const std::string& text : seen)
            if (text.rfind(head, 0) == 0 && text.back() == '%')
                found.push_back(std::stoi(text.substr(head.size())));
        return found;
    }

    const Control* status = nullptr;
    std::vector<std::string> seen;
};

bool anyIn(const std::vector<int>& values, int low, int high) {
    for (int v : values)
        if (v > low && v <= high) return true;
    return false;
}

class ConverterProgressTest : public ::testing::Test {
protected:
    void SetUp() override {
        form_ = createMainWindow(services_);
        services_.status = form_->find("Label494");
        ASSERT_NE(services_.status, nullptr);
    }
    void TearDown() override { std::filesystem::remove(path_); }

    Control& control(const std::string& name) {
        Control* found = form_->find(name);
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }

    // Three progress strides of lines and a bit: each phase that works line by
    // line reports at least twice.
    static constexpr std::size_t kLines = 3 * csv::kProgressStride + 17;
    // One file per test: ctest runs the tests of this suite side by side, and
    // one test's clean-up must not remove the file another is reading.
    std::string path_ =
        (std::filesystem::temp_directory_path() /
         ("voltana_progress_" +
          std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".csv"))
            .string();
    StatusWatch services_;
    std::unique_ptr<Form> form_;
};

TEST_F(ConverterProgressTest, ImportAndConversionReportEveryPhase) {
    {
        std::ofstream out(path_, std::ios::binary);
        for (std::size_t i = 0; i < kLines; ++i) out << i << ",R" << i % 97 << ",ok\r\n";
    }
    services_.openResults.push_back(path_);
    ASSERT_TRUE(user::click(control("But_open")));
    EXPECT_EQ(services_.status->text(), "otwieranie pliku - OK");
    EXPECT_EQ(static_cast<StringGrid&>(control("s")).rowCount(), static_cast<int>(kLines));

    // Reading the bytes is the first quarter, cutting them into lines the
    // second, filling the table the second half.
    const std::vector<int> opening = services_.percents("otwieranie pliku");
    EXPECT_TRUE(anyIn(opening, 25, 49)) << "no progress while the lines are cut";
    EXPECT_TRUE(anyIn(opening, 50, 99)) << "no progress while the table fills";

    services_.seen.clear();
    ASSERT_TRUE(user::click(control("konwersja_ukosnik")));
    EXPECT_EQ(services_.status->text(), "konwersja - OK");
    const std::vector<int> converting = services_.percents("konwersja");
    EXPECT_TRUE(anyIn(converting, 0, 49)) << "no progress while the code is generated";
    EXPECT_TRUE(anyIn(converting, 50, 99)) << "no progress while the text is cut into lines";
    // Four lines of head and one of end around one line per row.
    EXPECT_EQ(static_cast<RichEdit&>(control("RichEdit1")).lines().size(), kLines + 5);
    EXPECT_EQ(services_.busyDepth, 0);
}

TEST_F(ConverterProgressTest, RowAndColumnEditsShowTheBusyCursor) {
    for (const char* button : {"Button3", "Button4", "Button1", "Button2"}) {
        const int before = services_.busyScopes;
        user::click(control(button));
        EXPECT_EQ(services_.busyScopes, before + 1) << button;
        EXPECT_EQ(services_.busyDepth, 0) << button;
    }
}

}  // namespace
}  // namespace vt
