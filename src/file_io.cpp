// Files as the library opens them: the open, the close and the fault of a
// failed file operation.

#include "file_io.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace verdane {

void file_fault(std::string_view what, const std::string& path, int error,
                SourceLocation location) {
    std::string message(what);
    message += ' ';
    message += path;
    message += ": ";
    message += std::generic_category().message(error);
    fault(message, location);
}

FileDescriptor::~FileDescriptor() {
    // A negative `fd_` means nothing is left to close. `close` stores -1, so a descriptor closed
    // early isn't closed again here, when its number may already belong to another file.
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

int FileDescriptor::close() noexcept {
    const int fd = fd_;
    // Cleared before the system call, so the destructor doesn't retry even when that call fails.
    fd_ = -1;
    return ::close(fd) == 0 ? 0 : errno;
}

FileDescriptor open_file(const std::string& path, int flags, std::string_view what,
                         SourceLocation location) {
    if (path.find('\0') != std::string::npos) {
        file_fault(what, path, EINVAL, location);
    }
    const int fd = ::open(path.c_str(), flags | O_CLOEXEC, 0666);
    if (fd < 0) {
        // `errno` is passed by value, before building the message can change it.
        file_fault(what, path, errno, location);
    }
    return FileDescriptor(fd);
}

}  // namespace verdane
