// A POSIX file descriptor with one owner: closed when it goes out of scope,
// or earlier by close(), which tells whether closing worked (a write can
// still fail there).
#pragma once

#include <unistd.h>

namespace vt::csv {

class FileDescriptor {
public:
    // FD may be -1 (the open failed): then there is nothing to close.
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() { close(); }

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

}  // namespace vt::csv
