// The levelled logging facade: the process-wide level and logger.

#include "log.h"

#include <atomic>

namespace verdane {
namespace {

std::atomic<int> current_max_level{static_cast<int>(LogLevelFilter::Off)};
std::atomic<Logger*> current_logger{nullptr};

}  // namespace

void set_logger(Logger* logger) noexcept {
    current_logger.store(logger);
}

void set_max_level(LogLevelFilter level) noexcept {
    current_max_level.store(static_cast<int>(level));
}

LogLevelFilter max_level() noexcept {
    return static_cast<LogLevelFilter>(current_max_level.load());
}

bool log_enabled(LogLevel level) noexcept {
    return static_cast<int>(level) <= current_max_level.load() && current_logger.load() != nullptr;
}

void log_message(LogLevel level, std::string_view target, std::string_view message) {
    if (static_cast<int>(level) > current_max_level.load()) {
        return;
    }
    if (Logger* logger = current_logger.load()) {
        logger->log(LogRecord{level, target, message});
    }
}

}  // namespace verdane
