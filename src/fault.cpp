// Faults: the report on standard error and the exception that ends the call.

#include "fault.h"

#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cstring>

#include "console.h"

namespace verdane {
namespace {

// Set by the first fault report of the process, so that only it carries the
// backtrace hint.
std::atomic<bool> first_fault_reported{false};

// The host's main thread is "main"; every other thread, the calculation's
// worker included, carries no name of ours.
std::string_view thread_name() noexcept {
    return static_cast<pid_t>(syscall(SYS_gettid)) == getpid() ? "main" : "<unnamed>";
}

// The report is built on the stack: a fault raised because memory ran out must
// still be reported.
void write_report(std::string_view message, std::string_view detail,
                  const SourceLocation& location) noexcept {
    StderrBuffer report;
    report.append("thread '");
    report.append(thread_name());
    report.append("' faulted at ");
    report.append(location.file_name());
    report.append(":");
    report.append_decimal(static_cast<unsigned>(location.line()));
    report.append(": ");
    report.append(message);
    if (!detail.empty()) {
        report.append(": ");
        report.append(detail);
    }
    report.append("\n");
    if (!first_fault_reported.exchange(true)) {
        report.append(
            "note: to get a backtrace, run the host under gdb with "
            "'break verdane::fault' and type 'bt' when it stops\n");
    }
    report.flush();
}

}  // namespace

void fault(std::string_view message, SourceLocation location) {
    write_report(message, {}, location);
    throw Fault(std::string(message));
}

void report_failure(std::string_view what, int error, SourceLocation location) noexcept {
    // The GNU strerror_r gives the same text as the system category's
    // message, into a buffer of ours (or a static text of its own).
    char text[256];
    const std::string_view detail = error != 0 ? strerror_r(error, text, sizeof text) : "";
    write_report(what, detail, location);
}

}  // namespace verdane
