// Saving the generated text: UTF-8 with CR LF after every line, the old file
// replaced only by a completely written new one.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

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
                  ("voltana_save_" +
                   std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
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
        return static_cast<std::size_t>(
            std::distance(fs::directory_iterator(folder_), fs::directory_iterator()));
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

// A read-only file is not replaced, not even by root, who may write anything:
// the old text stays and nothing is left beside it.
TEST_F(TextSaveTest, ReadOnlyFileIsNotReplaced) {
    const fs::path target = folder_ / "kod.txt";
    std::ofstream(target) << "keep\n";
    fs::permissions(target, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_TRUE(saveText(target.string(), {"new"}));
    EXPECT_EQ(content(target), "keep\n");
    EXPECT_EQ(filesInFolder(), 1u);
}

// A symbolic link is written through, relative and absolute, over a chain of
// links and to a target that does not exist yet; the links stay links.
TEST_F(TextSaveTest, WritesThroughSymbolicLinks) {
    fs::create_directories(folder_ / "data");
    const fs::path target = folder_ / "data" / "kod.txt";
    std::ofstream(target) << "old\n";
    fs::create_symlink("data/kod.txt", folder_ / "relative");
    fs::create_symlink(folder_ / "relative", folder_ / "chain");
    EXPECT_FALSE(saveText((folder_ / "chain").string(), {"new"}));
    EXPECT_EQ(content(target), "new\r\n");
    EXPECT_TRUE(fs::is_symlink(folder_ / "chain"));
    EXPECT_TRUE(fs::is_symlink(folder_ / "relative"));

    fs::create_symlink(folder_ / "data" / "nowy.txt", folder_ / "dangling");
    EXPECT_FALSE(saveText((folder_ / "dangling").string(), {"first"}));
    EXPECT_TRUE(fs::is_symlink(folder_ / "dangling"));
    EXPECT_EQ(content(folder_ / "data" / "nowy.txt"), "first\r\n");
}

// What cannot be written is refused and left as it was: a circle of links,
// a FIFO (renaming over it would replace it), a link to a read-only file.
TEST_F(TextSaveTest, TargetsThatAreNoWritableFileAreRefused) {
    fs::create_symlink(folder_ / "b", folder_ / "a");
    fs::create_symlink(folder_ / "a", folder_ / "b");
    EXPECT_TRUE(saveText((folder_ / "a").string(), {"x"}));
    EXPECT_TRUE(fs::is_symlink(folder_ / "a"));

    const fs::path fifo = folder_ / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    EXPECT_TRUE(saveText(fifo.string(), {"x"}));
    EXPECT_TRUE(fs::is_fifo(fifo));

    const fs::path readOnly = folder_ / "ro.txt";
    std::ofstream(readOnly) << "keep";
    fs::permissions(readOnly, fs::perms::owner_read);
    fs::create_symlink(readOnly, folder_ / "to_ro");
    EXPECT_TRUE(saveText((folder_ / "to_ro").string(), {"x"}));
    EXPECT_EQ(content(readOnly), "keep");
    EXPECT_EQ(filesInFolder(), 5u);
}

}  // namespace
}  // namespace vt::csv
