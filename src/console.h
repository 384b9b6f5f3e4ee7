#pragma once
// Standard output and standard error as the library writes to them.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace verdane {

// Writes `text` to standard output in one write and flushes it; a failed write
// is a fault.
void write_stdout(std::string_view text);

// Writes `text` to standard error in one write; a failed write is ignored.
void write_stderr(std::string_view text) noexcept;

// One message for standard error, gathered in a fixed buffer on the stack and
// written with write(2), so that it goes out even when memory has run out. A
// message that fills the buffer goes out in several writes, in order; after a
// failed write the rest of the message is dropped.
class StderrBuffer {
  public:
    StderrBuffer() noexcept = default;
    StderrBuffer(const StderrBuffer&) = delete;
    StderrBuffer& operator=(const StderrBuffer&) = delete;

    void append(std::string_view text) noexcept;
    void append_decimal(uint64_t value) noexcept;
    // Writes what the buffer holds, after whatever the C library still holds
    // for standard error.
    void flush() noexcept;

  private:
    static constexpr size_t CAPACITY = 1024;
    char data_[CAPACITY];
    size_t used_ = 0;
    bool failed_ = false;
};

}  // namespace verdane
