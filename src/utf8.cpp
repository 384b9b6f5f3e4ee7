// UTF-8 validation: the first faulty sequence and the text that names it.

#include "utf8.h"

#include <cstdint>

#include "number_text.h"

namespace verdane {
namespace {

bool is_continuation(uint8_t byte) {
    return (byte & 0xC0) == 0x80;
}

// The number of bytes of the character that `lead` starts; 0 for a byte that
// starts none (a continuation byte, the overlong leads C0 and C1, and F5 to
// FF, which would lie above U+10FFFF).
size_t sequence_length(uint8_t lead) {
    if (lead < 0x80) {
        return 1;
    }
    if (lead >= 0xC2 && lead <= 0xDF) {
        return 2;
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        return 4;
    }
    return 0;
}

// The range of the second byte depends on the lead: it rules out overlong
// three- and four-byte forms (E0, F0), surrogates (ED) and values above
// U+10FFFF (F4).
bool second_byte_fits(uint8_t lead, uint8_t second) {
    switch (lead) {
        case 0xE0:
            return second >= 0xA0 && second <= 0xBF;
        case 0xED:
            return second >= 0x80 && second <= 0x9F;
        case 0xF0:
            return second >= 0x90 && second <= 0xBF;
        case 0xF4:
            return second >= 0x80 && second <= 0x8F;
        default:
            return is_continuation(second);
    }
}

std::string invalid_text(size_t length, size_t index) {
    std::string text = "invalid utf-8 sequence of ";
    append_decimal(text, static_cast<uint64_t>(length));
    text += " bytes from index ";
    append_decimal(text, static_cast<uint64_t>(index));
    return text;
}

std::string incomplete_text(size_t index) {
    std::string text = "incomplete utf-8 byte sequence from index ";
    append_decimal(text, static_cast<uint64_t>(index));
    return text;
}

}  // namespace

std::optional<std::string> utf8_error(std::string_view bytes) {
    const auto byte_at = [&](size_t i) { return static_cast<uint8_t>(bytes[i]); };
    size_t start = 0;
    while (start < bytes.size()) {
        const uint8_t lead = byte_at(start);
        const size_t length = sequence_length(lead);
        if (length == 0) {
            return invalid_text(1, start);
        }
        // The faulty sequence is the longest prefix of the character that
        // could still have been valid: it ends before the first byte that
        // does not fit.
        for (size_t offset = 1; offset < length; ++offset) {
            if (start + offset >= bytes.size()) {
                return incomplete_text(start);
            }
            const uint8_t next = byte_at(start + offset);
            const bool fits = offset == 1 ? second_byte_fits(lead, next) : is_continuation(next);
            if (!fits) {
                return invalid_text(offset, start);
            }
        }
        start += length;
    }
    return std::nullopt;
}

}  // namespace verdane
