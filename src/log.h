#pragma once
// The levelled logging facade. The library writes records through it; a host
// that wants them installs a logger and raises the maximum level. Both start
// off: the library itself never installs a logger or raises the level.

#include <string_view>
#include <utility>

namespace verdane {

enum class LogLevel { Error = 1, Warning = 2, Info = 3, Debug = 4 };

// The most verbose level that is handed to the logger; `Off` admits nothing.
enum class LogLevelFilter { Off = 0, Error = 1, Warning = 2, Info = 3, Debug = 4 };

struct LogRecord {
    LogLevel level;
    std::string_view target;   // the module that writes the record, "verdane::parser"
    std::string_view message;  // valid only during the call of `Logger::log`
};

// A host's logger. It may be called from several calculation threads at once.
class Logger {
  public:
    virtual ~Logger() = default;
    virtual void log(const LogRecord& record) = 0;
};

// Installs `logger` (owned by the host, which keeps it alive while it is
// installed); nullptr removes it.
void set_logger(Logger* logger) noexcept;
void set_max_level(LogLevelFilter level) noexcept;
LogLevelFilter max_level() noexcept;

// Whether a record of `level` would reach a logger.
bool log_enabled(LogLevel level) noexcept;

// Hands one record to the installed logger, if the level admits it.
void log_message(LogLevel level, std::string_view target, std::string_view message);

// Builds the message with `make_message` only when the level admits it.
template <class MakeMessage>
void log_lazy(LogLevel level, std::string_view target, MakeMessage&& make_message) {
    if (log_enabled(level)) {
        log_message(level, target, std::forward<MakeMessage>(make_message)());
    }
}

}  // namespace verdane
