// Saving the generated text: UTF-8 with CR LF after every line, the old file
// replaced only by a completely written new one.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "csvtool/text_save.h"

namespace vt::csv {
namespace {

namespace fs = std::filesystem;

class TextSaveTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() /
                  ("voltana_save_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    static std::string content(const fs::path& path) {
        std::ifstream file(path, std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }
    std::size_t filesInFolder() const {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()));
    }

    fs::path folder_;
};

TEST_F(TextSaveTest, WritesUtf8LinesEachEndedByCrLf) {
    const fs::path target = folder_ / "kod.txt";
    EXPECT_FALSE(saveText(target.string(), {"//kod dla C++ z biblioteką VCL", "", "//KONIEC"}));
    EXPECT_EQ(content(target), "//kod dla C++ z biblioteką VCL\r\n\r\n//KONIEC\r\n");
    EXPECT_EQ(filesInFolder(), 1u);
}

TEST_F(TextSaveTest, ReplacesAnExistingFileKeepingItsPermissions) {
    const fs::path target = folder_ / "kod.txt";
    std::ofstream(target) << "old text that is longer than the new one\n";
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_FALSE(saveText(target.string(), {"new"}));
    EXPECT_EQ(content(target), "new\r\n");
    EXPECT_EQ(fs::status(target).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(filesInFolder(), 1u);
}

TEST_F(TextSaveTest, EmptyTextGivesEmptyFile) {
    const fs::path target = folder_ / "pusty.txt";
    EXPECT_FALSE(saveText(target.string(), {}));
    EXPECT_TRUE(fs::exists(target));
    EXPECT_EQ(content(target), "");
}

TEST_F(TextSaveTest, MissingFolderAndFolderTargetAreErrors) {
    EXPECT_TRUE(saveText((folder_ / "no" / "such.txt").string(), {"a"}));
    EXPECT_TRUE(saveText(folder_.string(), {"a"}));
    EXPECT_EQ(filesInFolder(), 0u);
}

// A write that fails halfway (here: the file size limit, which holds even for
// root) leaves the old file as it was and no temporary file behind.
TEST_F(TextSaveTest, FailedWriteKeepsTheOldFileWhole) {
    const fs::path target = folder_ / "kod.txt";
    const std::string old = "old content\r\n";
    std::ofstream(target, std::ios::binary) << old;

    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 64 * 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const std::vector<std::string> lines(100000, "sg->Rows[0]->DelimitedText = \"a,b,c\";");
    const auto error = saveText(target.string(), lines);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_TRUE(error);
    EXPECT_EQ(content(target), old);
    EXPECT_EQ(filesInFolder(), 1u);
}

}  // namespace
}  // namespace vt::csv
