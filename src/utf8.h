#pragma once
// UTF-8 validation of byte texts that come through the C interface.

#include <optional>
#include <string>
#include <string_view>

namespace verdane {

// Empty when `bytes` is valid UTF-8 (no overlong forms, no surrogates, nothing
// above U+10FFFF). Otherwise the error text, which names the byte index where
// the valid prefix ends: "invalid utf-8 sequence of N bytes from index I" for
// N bytes that cannot start or continue a character, or "incomplete utf-8 byte
// sequence from index I" when the text ends inside a character.
std::optional<std::string> utf8_error(std::string_view bytes);

}  // namespace verdane
