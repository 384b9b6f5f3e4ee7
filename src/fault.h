#pragma once
// Faults: the one way a calculation gives up. A fault is reported on standard
// error where it is raised and then unwinds the call as a `Fault` exception.

#include <stdexcept>
#include <string>
#include <string_view>

namespace verdane {

// The place in the sources where a fault or a failure report was raised: the
// file as the build records it ("src/parser.cpp") and the line. As a default
// argument, `current()` stands for the place of the call that uses the
// default, so a helper that takes a `SourceLocation` reports its caller.
class SourceLocation {
  public:
    static constexpr SourceLocation current(const char* file_name = __builtin_FILE(),
                                            int line = __builtin_LINE()) noexcept {
        return SourceLocation(file_name, line);
    }
    constexpr const char* file_name() const noexcept { return file_name_; }
    constexpr int line() const noexcept { return line_; }

  private:
    constexpr SourceLocation(const char* file_name, int line) noexcept
        : file_name_(file_name), line_(line) {}
    const char* file_name_;
    int line_;
};

// The exception that carries a fault up to the worker (or to the caller of an
// output operation). Its report has already been written when it is thrown.
class Fault : public std::runtime_error {
  public:
    explicit Fault(const std::string& message) : std::runtime_error(message) {}
};

// Writes the fault report (thread, message, source location; a backtrace hint
// after the first fault of the process) to standard error, then throws `Fault`.
[[noreturn]] void fault(std::string_view message,
                        SourceLocation location = SourceLocation::current());

// Writes a report in the same form without throwing, for a failure that did
// not come through `fault`: an exception of another kind (such as
// std::bad_alloc), or a system call that failed with `error` (an errno value),
// whose text then follows `what` after ": ". Nothing here allocates; a report
// that cannot be written is dropped.
void report_failure(std::string_view what, int error = 0,
                    SourceLocation location = SourceLocation::current()) noexcept;

}  // namespace verdane
