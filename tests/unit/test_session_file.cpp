// Where the session file lives and how it is written: the XDG rule for its
// folder, a save that creates the folder and leaves no temporary file, and
// saves that fail without touching the file already there.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "workbench/session.h"

namespace vt {
namespace {

namespace fs = std::filesystem;
using workbench::Session;

// Sets (or, with nothing, unsets) an environment variable for its lifetime.
class EnvironmentVariable {
public:
    EnvironmentVariable(const char* name, const std::optional<std::string>& value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }
    EnvironmentVariable(const EnvironmentVariable&) = delete;
    EnvironmentVariable& operator=(const EnvironmentVariable&) = delete;
    ~EnvironmentVariable() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

struct PathCase {
    std::optional<std::string> configHome;
    std::string expected;
};

class SessionPath : public ::testing::TestWithParam<PathCase> {};

TEST_P(SessionPath, FollowsTheXdgRule) {
    const EnvironmentVariable home("HOME", "/home/ala");
    const EnvironmentVariable config("XDG_CONFIG_HOME", GetParam().configHome);
    EXPECT_EQ(workbench::sessionPath(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, SessionPath,
    ::testing::Values(PathCase{"/tmp/cfg", "/tmp/cfg/voltana/session.ini"},
                      PathCase{"/tmp/cfg/", "/tmp/cfg/voltana/session.ini"},
                      PathCase{std::nullopt, "/home/ala/.config/voltana/session.ini"},
                      PathCase{"", "/home/ala/.config/voltana/session.ini"},
                      PathCase{"relative/cfg", "/home/ala/.config/voltana/session.ini"}));

std::string contentOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class SessionFile : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() / ("voltana_session_file_" + std::to_string(getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override {
        fs::permissions(folder_, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(folder_);
    }

    const Session session_{{{"Edit7", "30"}, {"Edit6", "line\nbreak"}},
                           workbench::WindowPlace{12, 34}};
    fs::path folder_;
};

TEST_F(SessionFile, IsWrittenIntoANewFolderWithNothingElseLeft) {
    const fs::path path = folder_ / "config" / "voltana" / "session.ini";
    ASSERT_TRUE(workbench::saveSession(path.string(), session_));
    EXPECT_EQ(contentOf(path), workbench::sessionText(session_));
    EXPECT_EQ(namesIn(path.parent_path()), std::vector<std::string>{"session.ini"});
    EXPECT_EQ(workbench::loadSession(path.string()), session_);

    const Session later{{{"Edit7", "31"}}, std::nullopt};
    ASSERT_TRUE(workbench::saveSession(path.string(), later));
    EXPECT_EQ(workbench::loadSession(path.string()), later);
    EXPECT_EQ(namesIn(path.parent_path()), std::vector<std::string>{"session.ini"});
}

TEST_F(SessionFile, LoadingWhatIsNoFileGivesAnEmptySession) {
    EXPECT_EQ(workbench::loadSession((folder_ / "none.ini").string()), Session{});
    EXPECT_EQ(workbench::loadSession(folder_.string()), Session{});
    EXPECT_EQ(workbench::loadSession(""), Session{});
}

// Ways a save fails; each leaves what stood at the path as it was and no
// temporary file beside it.
enum class Failure { FolderIsAFile, PathIsAFolder, DiskFull, ReadOnlyFolder };

class FailingSave : public SessionFile, public ::testing::WithParamInterface<Failure> {};

TEST_P(FailingSave, ReturnsFalseAndLeavesTheOldFileAlone) {
    const fs::path path = folder_ / "session.ini";
    const std::string old = "[voltana]\nformat=1\n[controls]\nEdit7=1\n";
    std::ofstream(path, std::ios::binary) << old;

    switch (GetParam()) {
        case Failure::FolderIsAFile:
            EXPECT_FALSE(workbench::saveSession((path / "session.ini").string(), session_));
            break;
        case Failure::PathIsAFolder:
            fs::create_directories(folder_ / "taken" / "inside");
            EXPECT_FALSE(workbench::saveSession((folder_ / "taken").string(), session_));
            EXPECT_EQ(namesIn(folder_ / "taken"), std::vector<std::string>{"inside"});
            break;
        case Failure::DiskFull: {
            // A file size limit fails the write as a full disk does.
            rlimit limit{};
            ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
            const rlimit small{16, limit.rlim_max};
            const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
            ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
            const bool saved = workbench::saveSession(path.string(), session_);
            setrlimit(RLIMIT_FSIZE, &limit);
            std::signal(SIGXFSZ, oldHandler);
            EXPECT_FALSE(saved);
            break;
        }
        case Failure::ReadOnlyFolder:
            fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec);
            if (access(folder_.c_str(), W_OK) == 0)
                GTEST_SKIP() << "this user writes into read-only folders (root)";
            EXPECT_FALSE(workbench::saveSession(path.string(), session_));
            fs::permissions(folder_, fs::perms::owner_all);
            break;
    }
    EXPECT_EQ(contentOf(path), old);
    const std::vector<std::string> expected = GetParam() == Failure::PathIsAFolder
                                                  ? std::vector<std::string>{"session.ini", "taken"}
                                                  : std::vector<std::string>{"session.ini"};
    EXPECT_EQ(namesIn(folder_), expected);
}

INSTANTIATE_TEST_SUITE_P(Causes, FailingSave,
                         ::testing::Values(Failure::FolderIsAFile, Failure::PathIsAFolder,
                                           Failure::DiskFull, Failure::ReadOnlyFolder));

}  // namespace
}  // namespace vt
