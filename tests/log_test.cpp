// Tests of the logging facade: records reach an installed logger only when
// the level admits them, and are not built otherwise.

#include "log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace verdane {
namespace {

class RecordingLogger : public Logger {
  public:
    void log(const LogRecord& record) override {
        // Target and message are copied into one string, so the entries stay valid after the
        // record passed to log is gone.
        records.push_back(std::string(record.target) + "|" + std::string(record.message));
    }
    std::vector<std::string> records;
};

class LogTest : public ::testing::Test {
  protected:
    // Logger and level are shared by the whole process. Without this reset the facade would keep a
    // pointer to the destroyed fixture's logger, and the test that expects the level to start at
    // Off would depend on test order.
    void TearDown() override {
        set_logger(nullptr);
        set_max_level(LogLevelFilter::Off);
    }
    RecordingLogger logger;
};

TEST_F(LogTest, StartsSwitchedOffAndAdmitsUpToTheMaximumLevel) {
    EXPECT_EQ(max_level(), LogLevelFilter::Off);
    set_logger(&logger);
    log_message(LogLevel::Error, "t", "dropped while off");
    set_max_level(LogLevelFilter::Warning);
    log_message(LogLevel::Error, "t", "error");
    log_message(LogLevel::Warning, "t", "warning");
    log_message(LogLevel::Info, "t", "info");
    EXPECT_EQ(logger.records, (std::vector<std::string>{"t|error", "t|warning"}));
}

TEST_F(LogTest, LazyMessagesAreBuiltOnlyWhenAdmitted) {
    int built = 0;
    auto make = [&] {
        // Counts how often the message is really built, which the list of records alone could not
        // show.
        ++built;
        return std::string("message");
    };
    log_lazy(LogLevel::Debug, "t", make);  // no logger, level off
    set_logger(&logger);
    set_max_level(LogLevelFilter::Info);
    // A logger is installed now, but Debug lies beyond Info, so the level alone must keep the
    // message from being built.
    log_lazy(LogLevel::Debug, "t", make);
    EXPECT_EQ(built, 0);
    log_lazy(LogLevel::Info, "t", make);
    EXPECT_EQ(built, 1);
    EXPECT_EQ(logger.records, (std::vector<std::string>{"t|message"}));
}

}  // namespace
}  // namespace verdane
