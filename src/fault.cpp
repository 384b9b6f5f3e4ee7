// Faults: the report on standard error and the exception that ends the call.

#include "fault.h"

#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>

#include "console.h"

namespace verdane {
namespace {

// Set by the first fault report of the process, so that only it carries the
// backtrace hint.
std::atomic<bool> first_fault_reported{false};

// The host's main thread is "main"; every other thread, the calculation's
// worker included, carries no name of ours.
std::string_view thread_name() {
    return static_cast<pid_t>(syscall(SYS_gettid)) == getpid() ? "main" : "<unnamed>";
}

void write_report(std::string_view message, const std::source_location& location) {
    std::string report = "thread '";
    report += thread_name();
    report += "' faulted at ";
    report += location.file_name();
    report += ':';
    report += std::to_string(location.line());
    report += ": ";
    report += message;
    report += '\n';
    if (!first_fault_reported.exchange(true)) {
        report +=
            "note: to get a backtrace, run the host under gdb with "
            "'break verdane::fault' and type 'bt' when it stops\n";
    }
    write_stderr(report);
}

}  // namespace

void fault(std::string_view message, std::source_location location) {
    write_report(message, location);
    throw Fault(std::string(message));
}

void report_foreign_exception(std::string_view what, std::source_location location) {
    write_report(what, location);
}

}  // namespace verdane
