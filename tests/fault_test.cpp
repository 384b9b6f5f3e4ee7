// Tests of the fault report: thread, message and source location, and the
// backtrace hint on the first fault of the process only.

#include "fault.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace verdane {
namespace {

TEST(FaultTest, ReportsThreadMessageAndLocationWithTheHintOnlyOnce) {
    const std::string location = "tests/fault_test.cpp:" + std::to_string(__LINE__ + 1);
    auto raise = [](std::string_view message) { fault(message); };
    const std::string hint = "note: to get a backtrace";

    ::testing::internal::CaptureStderr();
    EXPECT_THROW(raise("first message"), Fault);
    const std::string first = ::testing::internal::GetCapturedStderr();
    ::testing::internal::CaptureStderr();
    try {
        raise("second message");
        ADD_FAILURE() << "no fault";
    } catch (const Fault& fault) {
        EXPECT_STREQ(fault.what(), "second message");
    }
    const std::string second = ::testing::internal::GetCapturedStderr();

    const std::string first_line = "thread 'main' faulted at " + location + ": first message\n";
    ASSERT_EQ(first.substr(0, first_line.size()), first_line);
    // An earlier test of this process may have had the first fault already.
    const std::string rest = first.substr(first_line.size());
    EXPECT_TRUE(rest.empty() || (rest.rfind(hint, 0) == 0 && rest.find('\n') == rest.size() - 1))
        << rest;
    EXPECT_EQ(second, "thread 'main' faulted at " + location + ": second message\n");
}

}  // namespace
}  // namespace verdane
