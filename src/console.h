#pragma once
// Standard output and standard error as the library writes to them.

#include <string_view>

namespace verdane {

// Writes `text` to standard output in one piece and flushes it; a failed write
// is a fault.
void write_stdout(std::string_view text);

// Writes `text` to standard error in one piece; a failed write is ignored.
void write_stderr(std::string_view text) noexcept;

}  // namespace verdane
