// SharedError: the variants, their text form and their debug form.

#include "shared_error.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <cstdio>

namespace verdane {
namespace {

// Gives the variant name that debug() writes before the parenthesised payload. fmt(), to_string()
// and description() show the message alone, so two errors of different kinds with the same message
// can be told apart only by kind(), debug() or comparison.
std::string_view kind_name(SharedError::Kind kind) {
    switch (kind) {
        case SharedError::Kind::Io:
            return "Io";
        case SharedError::Kind::CFFITypeError:
            return "CFFITypeError";
        case SharedError::Kind::MissingStage:
            return "MissingStage";
        case SharedError::Kind::MissingIndicator:
            return "MissingIndicator";
        case SharedError::Kind::MissingIndicatorGroup:
            return "MissingIndicatorGroup";
        case SharedError::Kind::SkippingStageCalculation:
            return "SkippingStageCalculation";
    }
    // Reached only when no case matches; an enumerator added without its own case would be shown
    // as "Io".
    return "Io";
}

void append_code_point_escape(std::string& out, UChar32 c) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "\\u{%x}", static_cast<unsigned>(c));
    out += buffer;
}

// A message between quotation marks, with quotation marks, apostrophes and
// backslashes escaped, tab, line feed and carriage return as \t, \n and \r,
// and every other character that is not printable as \u{hex}.
std::string debug_quoted(std::string_view text) {
    std::string out = "\"";
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    // The ICU macro below works with int32_t offsets, so the text must be shorter than 2^31 bytes.
    const auto length = static_cast<int32_t>(text.size());
    int32_t i = 0;
    while (i < length) {
        const int32_t start = i;
        UChar32 c = 0;
        // Decodes one code point and moves i past it, or makes c negative on ill-formed input. For
        // the bytes C3 A9, i goes from 0 to 2 and c becomes 0xE9.
        U8_NEXT(bytes, i, length, c);
        if (c < 0) {
            // Not UTF-8: show the byte itself as an escape.
            append_code_point_escape(out, bytes[start]);
            continue;
        }
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\'':
                out += "\\'";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            default:
                if (c < 0x20 || c == 0x7F || (c >= 0x80 && !u_isprint(c))) {
                    append_code_point_escape(out, c);
                } else {
                    // Copies the bytes just decoded, start up to i, so nothing is encoded again.
                    out.append(
                        text.substr(static_cast<size_t>(start), static_cast<size_t>(i - start)));
                }
        }
    }
    out += '"';
    return out;
}

}  // namespace

// The text is taken once, here; the code is kept beside it for debug() and for comparison.
SharedError SharedError::io(std::error_code error) {
    return SharedError(Kind::Io, error.message(), error);
}
// The message variants carry a default error code, so comparing them comes down to kind and
// message.
SharedError SharedError::cffi_type_error(std::string message) {
    return SharedError(Kind::CFFITypeError, std::move(message), {});
}
SharedError SharedError::missing_stage(std::string message) {
    return SharedError(Kind::MissingStage, std::move(message), {});
}
SharedError SharedError::missing_indicator(std::string message) {
    return SharedError(Kind::MissingIndicator, std::move(message), {});
}
SharedError SharedError::missing_indicator_group(std::string message) {
    return SharedError(Kind::MissingIndicatorGroup, std::move(message), {});
}
SharedError SharedError::skipping_stage_calculation(std::string message) {
    return SharedError(Kind::SkippingStageCalculation, std::move(message), {});
}

// The view points into this object and must not outlive it.
std::string_view SharedError::description() const {
    return message_;
}

void SharedError::fmt(std::string& out) const {
    out += message_;
}

std::string SharedError::to_string() const {
    return message_;
}

std::string SharedError::debug() const {
    std::string out(kind_name(kind_));
    out += '(';
    // A "no such file" error on Linux reads Io(Os { code: 2, message: "No such file or directory"
    // }).
    if (kind_ == Kind::Io) {
        out += "Os { code: ";
        out += std::to_string(io_error_.value());
        out += ", message: ";
        out += debug_quoted(message_);
        out += " }";
    } else {
        out += debug_quoted(message_);
    }
    out += ')';
    return out;
}

}  // namespace verdane
