#pragma once
// Faults: the one way a calculation gives up. A fault is reported on standard
// error where it is raised and then unwinds the call as a `Fault` exception.

#include <source_location>
#include <stdexcept>
#include <string>
#include <string_view>

namespace verdane {

// The exception that carries a fault up to the worker (or to the caller of an
// output operation). Its report has already been written when it is thrown.
class Fault : public std::runtime_error {
  public:
    explicit Fault(const std::string& message) : std::runtime_error(message) {}
};

// Writes the fault report (thread, message, source location; a backtrace hint
// after the first fault of the process) to standard error, then throws `Fault`.
[[noreturn]] void fault(std::string_view message,
                        std::source_location location = std::source_location::current());

// Writes a report for an exception that did not come through `fault` (such as
// std::bad_alloc) in the same form, without throwing.
void report_foreign_exception(std::string_view what,
                              std::source_location location = std::source_location::current());

}  // namespace verdane
