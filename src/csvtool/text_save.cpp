#include "csvtool/text_save.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "csvtool/file_descriptor.h"

namespace vt::csv {

namespace {

namespace fs = std::filesystem;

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

// The file a save to PATH writes: PATH itself, or, when PATH is a symbolic
// link, the file the links lead to, so that the links stay links. Nothing
// when the links go round in a circle.
std::optional<fs::path> writtenFile(fs::path path) {
    constexpr int kMaxLinks = 40;  // as the system itself follows
    for (int hop = 0; hop < kMaxLinks; ++hop) {
        std::error_code error;
        if (!fs::is_symlink(fs::symlink_status(path, error))) return path;
        const fs::path next = fs::read_symlink(path, error);
        if (error) return std::nullopt;
        path = next.is_absolute() ? next : path.parent_path() / next;
    }
    return std::nullopt;
}

// Why the file at TARGET may not be replaced, if it exists: it is a folder or
// no regular file (a device, a FIFO), the user may not write it, or it is
// read-only (no write permission for anybody: kept even for the
// administrator, who could write it anyway).
std::optional<std::string> refusal(const fs::path& target) {
    struct stat info {};
    if (::stat(target.c_str(), &info) != 0) {
        if (errno == ENOENT) return std::nullopt;
        return failure("cannot inspect " + target.string());
    }
    if (S_ISDIR(info.st_mode)) return target.string() + " is a folder";
    if (!S_ISREG(info.st_mode)) return target.string() + " is no regular file";
    if ((info.st_mode & 0222) == 0) return target.string() + " is read-only";
    if (::access(target.c_str(), W_OK) != 0) return failure("cannot write " + target.string());
    return std::nullopt;
}

}  // namespace

std::optional<std::string> saveText(const std::string& path, const std::vector<std::string>& lines,
                                    const Progress& progress) {
    const std::optional<fs::path> written = writtenFile(path);
    if (!written) return path + ": too many symbolic links";
    if (std::optional<std::string> why = refusal(*written)) return why;
    const std::string target = written->string();
    std::string temporary = target + ".XXXXXX";
    FileDescriptor file(::mkstemp(temporary.data()));
    if (file.get() < 0) return failure("cannot create a file beside " + target);
    copyPermissions(target, file.get());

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
    if (ok && ::rename(temporary.c_str(), target.c_str()) != 0) {
        ok = false;
        why = failure("cannot replace " + target);
    }
    if (!ok) {
        ::unlink(temporary.c_str());
        return why;
    }
    return std::nullopt;
}

}  // namespace vt::csv
