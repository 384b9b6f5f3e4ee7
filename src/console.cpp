// Standard output and standard error as the library writes to them.

#include "console.h"

#include <cerrno>
#include <cstdio>
#include <string>
#include <system_error>

#include "fault.h"

namespace verdane {

void write_stdout(std::string_view text) {
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() ||
        std::fflush(stdout) != 0) {
        int error = errno;
        std::clearerr(stdout);
        fault("failed printing to stdout: " + std::generic_category().message(error));
    }
}

void write_stderr(std::string_view text) noexcept {
    if (std::fwrite(text.data(), 1, text.size(), stderr) != text.size() ||
        std::fflush(stderr) != 0) {
        std::clearerr(stderr);
    }
}

}  // namespace verdane
