// Tests of the fault report: thread, message and source location, and the
// backtrace hint on the first fault of the process only; and the failure
// report that takes the same form without throwing.

#include "fault.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <string_view>

namespace verdane {
namespace {

const std::string HINT =
    "note: to get a backtrace, run the host under gdb with 'break verdane::fault' and type 'bt' "
    "when it stops\n";

TEST(FaultTest, ReportsThreadMessageAndLocationWithTheHintOnlyAfterTheFirstFault) {
    const std::string location = "tests/fault_test.cpp:" + std::to_string(__LINE__ + 1);
    auto raise = [](std::string_view message) { fault(message); };
    // A process of its own, whose first fault is the one raised here.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::string expected = "thread 'main' faulted at " + location + ": first message\n" +
                                 HINT + "thread 'main' faulted at " + location +
                                 ": second message\n";
    EXPECT_EXIT(
        {
            for (const char* message : {"first message", "second message"}) {
                try {
                    raise(message);
                } catch (const Fault&) {
                }
            }
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), ::testing::Matcher<const std::string&>(expected));

    ::testing::internal::CaptureStderr();
    try {
        raise("carried message");
        ADD_FAILURE() << "no fault";
    } catch (const Fault& fault) {
        EXPECT_STREQ(fault.what(), "carried message");
    }
    ::testing::internal::GetCapturedStderr();
}

TEST(FaultTest, AFailureReportTakesTheFormOfAFaultAndNeverCutsItsText) {
    // Any earlier fault of this process has had the hint; this one takes it
    // otherwise.
    ::testing::internal::CaptureStderr();
    report_failure("first failure");
    ::testing::internal::GetCapturedStderr();

    const std::string long_text(5000, 'x');
    struct Case {
        const char* label;
        std::string what;
        int error;
        std::string expected_message;
    };
    const Case cases[] = {
        {"an exception's text", "std::bad_alloc", 0, "std::bad_alloc"},
        {"a system error", "cannot start the worker thread", EAGAIN,
         "cannot start the worker thread: Resource temporarily unavailable"},
        {"a text longer than the report buffer", long_text, 0, long_text},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ::testing::internal::CaptureStderr();
        const int line = __LINE__ + 1;
        report_failure(c.what, c.error);
        EXPECT_EQ(::testing::internal::GetCapturedStderr(),
                  "thread 'main' faulted at tests/fault_test.cpp:" + std::to_string(line) + ": " +
                      c.expected_message + "\n");
    }
}

}  // namespace
}  // namespace verdane
