// Where the session lives and how it reaches the disk: written whole into a
// temporary file beside it, flushed, then renamed over the old one, so that
// a crash or a full disk leaves either the old file or the new one, never a
// part of either.
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "workbench/session.h"

namespace vt::workbench {

namespace {

// A session file is a few kilobytes; reading stops here (the rest counts as
// cut short).
constexpr std::streamsize kMostBytesRead = 16 * 1024 * 1024;

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string homeFolder() {
    std::string home = environment("HOME");
    if (!home.empty()) return home;
    if (const passwd* user = getpwuid(getuid()); user && user->pw_dir) return user->pw_dir;
    return {};
}

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

// The rename reaches the disk with its folder's entry.
void flushFolder(const std::filesystem::path& folder) {
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

}  // namespace

std::string sessionPath() {
    // The XDG rule: a relative XDG_CONFIG_HOME is to be ignored.
    std::filesystem::path config = environment("XDG_CONFIG_HOME");
    if (config.empty() || config.is_relative()) {
        const std::string home = homeFolder();
        if (home.empty()) return {};
        config = std::filesystem::path(home) / ".config";
    }
    return (config / "voltana" / "session.ini").string();
}

bool saveSession(const std::string& path, const Session& session) {
    try {
        const std::filesystem::path target(path);
        const std::filesystem::path folder =
            target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        if (error) return false;

        std::string temporary = (folder / (target.filename().string() + ".XXXXXX")).string();
        const int fd = mkostemp(temporary.data(), O_CLOEXEC);
        if (fd < 0) return false;
        const bool written = writeAll(fd, sessionText(session)) && fsync(fd) == 0;
        const bool closed = close(fd) == 0;
        if (!written || !closed || rename(temporary.c_str(), path.c_str()) != 0) {
            unlink(temporary.c_str());
            return false;
        }
        flushFolder(folder);
        return true;
    } catch (...) {
        return false;
    }
}

Session loadSession(const std::string& path) {
    try {
        std::ifstream file(path, std::ios::binary);
        std::string text;
        char chunk[64 * 1024];
        while (file && static_cast<std::streamsize>(text.size()) < kMostBytesRead) {
            file.read(chunk, sizeof chunk);
            text.append(chunk, static_cast<size_t>(file.gcount()));
        }
        return parseSession(text);
    } catch (...) {
        return {};
    }
}

}  // namespace vt::workbench
