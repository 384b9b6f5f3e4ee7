#pragma once
// Files as the library opens them: the fault of a failed file operation, the
// opening of a path, and the descriptor that closes itself.

#include <string>
#include <string_view>

#include "fault.h"

namespace verdane {

// The fault of a failed file operation: `what`, a blank, the path, a colon and
// the system's text for `error` (an errno value), such as
// "cannot open XML file a.xml: No such file or directory".
[[noreturn]] void file_fault(std::string_view what, const std::string& path, int error,
                             SourceLocation location = SourceLocation::current());

// An open file descriptor, closed when the object goes out of scope unless
// `close` closed it first.
class FileDescriptor {
  public:
    explicit FileDescriptor(int fd) noexcept : fd_(fd) {}
    ~FileDescriptor();
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int get() const noexcept { return fd_; }
    // Closes the descriptor now: 0, or the errno value of the failed close.
    // Some file systems report a failed delayed write only here.
    int close() noexcept;

  private:
    int fd_;
};

// Opens `path` with the open(2) `flags` (close-on-exec added; a file that
// O_CREAT creates gets read and write for everyone less the umask). Faults
// with `what` when the system refuses, and when the path holds a NUL byte,
// at which the system would end it and name another file.
FileDescriptor open_file(const std::string& path, int flags, std::string_view what,
                         SourceLocation location = SourceLocation::current());

}  // namespace verdane
