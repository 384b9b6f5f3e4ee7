// Number texts: attribute conversions and the display and JSON forms of f64.

#include "number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <system_error>

#include "fault.h"

namespace verdane {
namespace {

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

bool all_digits(std::string_view text) {
    if (text.empty()) {
        return false;
    }
    for (char c : text) {
        if (!is_digit(c)) {
            return false;
        }
    }
    return true;
}

// Parses a run of digits (already checked) into an unsigned value, refusing
// anything above `limit`.
std::optional<uint64_t> digits_value(std::string_view digits, uint64_t limit) {
    uint64_t value = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size() || value > limit) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

std::optional<uint32_t> parse_u32(std::string_view text) {
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    if (!all_digits(text)) {
        return std::nullopt;
    }
    auto value = digits_value(text, std::numeric_limits<uint32_t>::max());
    if (!value) {
        return std::nullopt;
    }
    return static_cast<uint32_t>(*value);
}

std::optional<int32_t> parse_i32(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (!all_digits(text)) {
        return std::nullopt;
    }
    const uint64_t limit = negative ? uint64_t{2147483648u} : uint64_t{2147483647u};
    auto value = digits_value(text, limit);
    if (!value) {
        return std::nullopt;
    }
    const int64_t signed_value =
        negative ? -static_cast<int64_t>(*value) : static_cast<int64_t>(*value);
    return static_cast<int32_t>(signed_value);
}

std::optional<double> parse_f64(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    double magnitude = 0.0;
    if (text == "inf") {
        magnitude = std::numeric_limits<double>::infinity();
    } else if (text == "NaN") {
        magnitude = std::numeric_limits<double>::quiet_NaN();
    } else {
        // Check the grammar first: std::from_chars alone would accept texts
        // such as "infinity" or "nan" that the conversion refuses.
        size_t pos = 0;
        size_t mantissa_digits = 0;
        size_t first_nonzero = std::string_view::npos;  // index among mantissa digits
        size_t integer_digits = 0;
        while (pos < text.size() && is_digit(text[pos])) {
            if (first_nonzero == std::string_view::npos && text[pos] != '0') {
                first_nonzero = mantissa_digits;
            }
            ++pos;
            ++mantissa_digits;
        }
        integer_digits = mantissa_digits;
        bool has_point = false;
        if (pos < text.size() && text[pos] == '.') {
            has_point = true;
            ++pos;
            while (pos < text.size() && is_digit(text[pos])) {
                if (first_nonzero == std::string_view::npos && text[pos] != '0') {
                    first_nonzero = mantissa_digits;
                }
                ++pos;
                ++mantissa_digits;
            }
        }
        bool has_exponent = false;
        int64_t exponent_estimate = 0;
        if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
            has_exponent = true;
            ++pos;
            bool exponent_negative = false;
            if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
                exponent_negative = text[pos] == '-';
                ++pos;
            }
            const size_t exponent_start = pos;
            while (pos < text.size() && is_digit(text[pos])) {
                if (exponent_estimate < 1000000) {
                    exponent_estimate = exponent_estimate * 10 + (text[pos] - '0');
                }
                ++pos;
            }
            if (pos == exponent_start) {
                return std::nullopt;
            }
            if (exponent_negative) {
                exponent_estimate = -exponent_estimate;
            }
        }
        // Both digit runs may be empty only for a lone point before an
        // exponent (".e5" is 0); without the point ("e5") there is no number.
        if (pos != text.size() || (mantissa_digits == 0 && !(has_point && has_exponent))) {
            return std::nullopt;
        }
        if (mantissa_digits == 0 || first_nonzero == std::string_view::npos) {
            // No digits before the exponent, or only zeros: the value is zero.
            magnitude = 0.0;
        } else {
            // The grammar holds, so the whole unsigned text is the number.
            const std::string_view number = text;
            double value = 0.0;
            auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value,
                                                std::chars_format::general);
            if (error == std::errc::result_out_of_range) {
                // Beyond the f64 range: the nearest f64 is infinity for a value
                // too large and zero for one too small. The decimal exponent of
                // the leading digit tells which.
                const int64_t leading_exponent = exponent_estimate +
                                                 static_cast<int64_t>(integer_digits) -
                                                 static_cast<int64_t>(first_nonzero) - 1;
                value = leading_exponent > 0 ? std::numeric_limits<double>::infinity() : 0.0;
            } else if (error != std::errc() || end != number.data() + number.size()) {
                return std::nullopt;
            }
            magnitude = value;
        }
    }
    return negative ? -magnitude : magnitude;
}

std::optional<bool> parse_flag(std::string_view text) {
    auto equals_folded = [&](std::string_view word) {
        if (text.size() != word.size()) {
            return false;
        }
        for (size_t i = 0; i < text.size(); ++i) {
            char c = text[i];
            if (c >= 'A' && c <= 'Z') {
                c = static_cast<char>(c - 'A' + 'a');
            }
            if (c != word[i]) {
                return false;
            }
        }
        return true;
    };
    if (equals_folded("true")) {
        return true;
    }
    if (equals_folded("false")) {
        return false;
    }
    return std::nullopt;
}

char* write_display_f64(char* out, double value) {
    if (std::isnan(value)) {
        return copy_text(out, "NaN");
    }
    if (std::isinf(value)) {
        return copy_text(out, value < 0 ? "-inf" : "inf");
    }
    if (value == 0.0) {
        *out = '0';  // negative zero included
        return out + 1;
    }
    // The shortest digits that read back to the same value come from the
    // scientific form ("-d.ddde-xx"); they are then laid out positionally.
    // The fixed form of std::to_chars is no substitute: for large whole
    // numbers it writes every exact digit (1e23 as 99999999999999991611392),
    // where the shortest decimal is a 1 followed by 23 zeros.
    char scientific[32] = {};
    const auto [end, error] = std::to_chars(scientific, scientific + sizeof scientific, value,
                                            std::chars_format::scientific);
    if (error != std::errc()) {
        fault("cannot format an f64 value in scientific notation");
    }
    const char* cursor = scientific;
    if (*cursor == '-') {
        *out++ = '-';
        ++cursor;
    }
    // At most 17 significant digits: the first, then those after the point.
    // The copies below move whole blocks of a fixed size, more than the
    // digits need (both buffers have the room), and count only the digits.
    char digits[48] = {};
    digits[0] = *cursor++;
    std::size_t count = 1;
    if (*cursor == '.') {
        ++cursor;
        const auto* e = static_cast<const char*>(
            std::memchr(cursor, 'e', static_cast<std::size_t>(end - cursor)));
        if (e == nullptr || e - cursor > 16) {
            fault("cannot read the digits of a formatted f64 value");
        }
        std::memcpy(digits + 1, cursor, 16);
        count += static_cast<std::size_t>(e - cursor);
        cursor = e;
    }
    if (end - cursor < 3 || *cursor != 'e') {
        fault("cannot read the exponent of a formatted f64 value");
    }
    const bool negative_exponent = cursor[1] == '-';
    int64_t exponent = 0;
    for (const char* c = cursor + 2; c != end; ++c) {
        exponent = exponent * 10 + (*c - '0');
    }
    // The value is 0.DIGITS times ten to the power `point`.
    const int64_t point = (negative_exponent ? -exponent : exponent) + 1;
    const auto digit_count = static_cast<int64_t>(count);
    if (point <= 0) {
        *out++ = '0';
        *out++ = '.';
        out = std::fill_n(out, -point, '0');
        std::memcpy(out, digits, 24);
        return out + count;
    }
    if (point >= digit_count) {
        std::memcpy(out, digits, 24);
        return std::fill_n(out + count, point - digit_count, '0');
    }
    std::memcpy(out, digits, 24);
    out[point] = '.';
    std::memcpy(out + point + 1, digits + point, 24);
    return out + count + 1;
}

void append_display_f64(std::string& out, double value) {
    char buffer[MAX_F64_TEXT];
    out.append(buffer, write_display_f64(buffer, value));
}

std::string display_f64(double value) {
    std::string out;
    append_display_f64(out, value);
    return out;
}

char* write_json_f64(char* out, double value) {
    if (!std::isfinite(value)) {
        return copy_text(out, "null");
    }
    char* const start = out;
    out = write_display_f64(out, value);
    if (std::find(start, out, '.') == out) {
        out = copy_text(out, ".0");
    }
    return out;
}

void append_json_f64(std::string& out, double value) {
    char buffer[MAX_F64_TEXT];
    out.append(buffer, write_json_f64(buffer, value));
}

char* write_decimal(char* out, uint64_t value) {
    return std::to_chars(out, out + MAX_INTEGER_TEXT, value).ptr;
}

char* write_decimal(char* out, int64_t value) {
    return std::to_chars(out, out + MAX_INTEGER_TEXT, value).ptr;
}

void append_decimal(std::string& out, uint64_t value) {
    char buffer[MAX_INTEGER_TEXT];
    out.append(buffer, write_decimal(buffer, value));
}

void append_decimal(std::string& out, int64_t value) {
    char buffer[MAX_INTEGER_TEXT];
    out.append(buffer, write_decimal(buffer, value));
}

}  // namespace verdane
