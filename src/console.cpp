// Standard output and standard error as the library writes to them.

#include "console.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <string>
#include <system_error>

#include "fault.h"

namespace verdane {

void write_stdout(std::string_view text) {
    // Output is buffered, so a full disk or closed pipe may show only in the flush; both results
    // have to be checked.
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() ||
        std::fflush(stdout) != 0) {
        // Taken first, because the calls that follow may change errno before the message is built.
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

void StderrBuffer::append(std::string_view text) noexcept {
    while (!text.empty()) {
        // A full buffer is written only when more text arrives: 1500 bytes into an empty buffer go
        // out as 1024 here, and the other 476 wait for flush.
        if (used_ == CAPACITY) {
            flush();
        }
        const size_t chunk = std::min(text.size(), CAPACITY - used_);
        std::memcpy(data_ + used_, text.data(), chunk);
        used_ += chunk;
        text.remove_prefix(chunk);
    }
}

void StderrBuffer::append_decimal(uint64_t value) noexcept {
    char digits[24];
    const auto [end, error] = std::to_chars(digits, digits + sizeof digits, value);
    static_cast<void>(error);  // 24 digits hold every u64
    append(std::string_view(digits, static_cast<size_t>(end - digits)));
}

void StderrBuffer::flush() noexcept {
    const int saved_errno = errno;
    // Text still held by stdio must go first, since write bypasses that buffer and would overtake
    // it.
    std::fflush(stderr);
    size_t written = 0;
    while (!failed_ && written < used_) {
        const ssize_t got = ::write(STDERR_FILENO, data_ + written, used_ - written);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        // A return of 0 counts as failure too; otherwise the loop could repeat without progress.
        if (got <= 0) {
            failed_ = true;
        } else {
            written += static_cast<size_t>(got);
        }
    }
    // Emptied even after a failure, so that append finds room again and its loop ends.
    used_ = 0;
    errno = saved_errno;
}

}  // namespace verdane
