#include "csvtool/text_save.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace vt::csv {

namespace {

namespace fs = std::filesystem;

// A file descriptor closed when it goes out of scope.
class FileHandle {
public:
    explicit FileHandle(int fd) : fd_(fd) {}
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    ~FileHandle() { close(); }
    int get() const { return fd_; }
    bool close() {
        if (fd_ < 0) return true;
        const bool ok = ::close(fd_) == 0;
        fd_ = -1;
        return ok;
    }

private:
    int fd_;
};

bool writeAll(int fd, const std::string& data) {
    std::size_t done = 0;
    while (done < data.size()) {
        const ssize_t written = ::write(fd, data.data() + done, data.size() - done);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<std::size_t>(written);
    }
    return true;
}

// The new file gets the old file's permissions, or the usual ones for a new file.
void copyPermissions(const std::string& target, int fd) {
    struct stat old {};
    if (::stat(target.c_str(), &old) == 0) {
        ::fchmod(fd, old.st_mode & 07777);
        return;
    }
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);
}

std::string failure(const std::string& what) { return what + ": " + std::strerror(errno); }

}  // namespace

std::optional<std::string> saveText(const std::string& path, const std::vector<std::string>& lines,
                                    const Progress& progress) {
    std::error_code error;
    if (fs::is_directory(path, error)) return path + " is a folder";
    std::string temporary = path + ".XXXXXX";
    FileHandle file(::mkstemp(temporary.data()));
    if (file.get() < 0) return failure("cannot create a file beside " + path);
    copyPermissions(path, file.get());

    bool ok = true;
    std::string buffer;
    constexpr std::size_t kFlushAt = std::size_t{1} << 20;
    buffer.reserve(kFlushAt + 4096);
    for (std::size_t i = 0; ok && i < lines.size(); ++i) {
        buffer += lines[i];
        buffer += "\r\n";
        if (buffer.size() >= kFlushAt) {
            ok = writeAll(file.get(), buffer);
            buffer.clear();
        }
        report(progress, i + 1, lines.size());
    }
    if (ok) ok = writeAll(file.get(), buffer);
    if (ok) ok = ::fsync(file.get()) == 0;
    std::string why = ok ? std::string() : failure("cannot write " + temporary);
    if (!file.close() && ok) {
        ok = false;
        why = failure("cannot close " + temporary);
    }
    if (ok && ::rename(temporary.c_str(), path.c_str()) != 0) {
        ok = false;
        why = failure("cannot replace " + path);
    }
    if (!ok) {
        ::unlink(temporary.c_str());
        return why;
    }
    return std::nullopt;
}

}  // namespace vt::csv
