// Fuzz target: the conversions by which the reader takes attribute values
// (u32, i32, f64, flag, text list), the display and JSON forms of f64 values,
// UTF-8 validation and the lower-case-then-trim comparison form. The input is
// one attribute value; every property that fails aborts.

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include "attribute.h"
#include "lower_trim.h"
#include "number_text.h"
#include "utf8.h"

namespace {

void check(bool holds) {
    if (!holds) {
        std::abort();
    }
}

bool all_digits(std::string_view text) {
    if (text.empty()) {
        return false;
    }
    for (char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    return true;
}

// The value of a digit run, or none beyond `limit`.
std::optional<uint64_t> digits_value(std::string_view digits, uint64_t limit) {
    uint64_t value = 0;
    for (char c : digits) {
        value = value * 10 + static_cast<uint64_t>(c - '0');
        if (value > limit) {
            return std::nullopt;
        }
    }
    return value;
}

void check_u32(std::string_view text) {
    std::string_view digits = text;
    if (!digits.empty() && digits.front() == '+') {
        digits.remove_prefix(1);
    }
    std::optional<uint64_t> expected;
    if (all_digits(digits)) {
        expected = digits_value(digits, UINT32_MAX);
    }
    const std::optional<uint32_t> got = verdane::parse_u32(text);
    check(got.has_value() == expected.has_value());
    check(!got || *got == *expected);
}

void check_i32(std::string_view text) {
    std::string_view digits = text;
    bool negative = false;
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) {
        negative = digits.front() == '-';
        digits.remove_prefix(1);
    }
    std::optional<int64_t> expected;
    if (all_digits(digits)) {
        const uint64_t limit = negative ? uint64_t{1} << 31 : (uint64_t{1} << 31) - 1;
        if (const std::optional<uint64_t> magnitude = digits_value(digits, limit)) {
            expected =
                negative ? -static_cast<int64_t>(*magnitude) : static_cast<int64_t>(*magnitude);
        }
    }
    const std::optional<int32_t> got = verdane::parse_i32(text);
    check(got.has_value() == expected.has_value());
    check(!got || *got == *expected);
}

bool same_f64(double a, double b) {
    return std::isnan(a) ? std::isnan(b) : a == b && std::signbit(a) == std::signbit(b);
}

void check_f64(std::string_view text) {
    const std::optional<double> got = verdane::parse_f64(text);
    if (!got) {
        return;
    }
    // A decimal text reads as the C library reads it: correctly rounded, out
    // of range as infinity or zero of the same sign.
    std::string_view magnitude = text;
    if (!magnitude.empty() && (magnitude.front() == '+' || magnitude.front() == '-')) {
        magnitude.remove_prefix(1);
    }
    // The grammar also takes a mantissa without digits before an exponent
    // (".e5" reads as 0), which the C library refuses.
    const std::string_view mantissa = magnitude.substr(0, magnitude.find_first_of("eE"));
    if (mantissa.find_first_of("0123456789") != std::string_view::npos) {
        const std::string copy(text);
        char* end = nullptr;
        const double expected = std::strtod(copy.c_str(), &end);
        check(end == copy.c_str() + copy.size());
        check(same_f64(expected, *got));
    }
    // The display form reads back to the same value (negative zero shows as
    // "0"); the JSON form is null exactly for the values that are no number.
    const std::optional<double> shown = verdane::parse_f64(verdane::display_f64(*got));
    check(shown && (std::isnan(*got) ? std::isnan(*shown) : *shown == *got));
    std::string json;
    verdane::append_json_f64(json, *got);
    if (std::isfinite(*got)) {
        const std::optional<double> written = verdane::parse_f64(json);
        check(written && *written == *got);
        check(json.find('.') != std::string::npos);
    } else {
        check(json == "null");
    }
}

void check_flag(std::string_view text) {
    std::string folded(text);
    for (char& c : folded) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    const std::optional<bool> got = verdane::parse_flag(text);
    check(got.has_value() == (folded == "true" || folded == "false"));
    check(!got || *got == (folded == "true"));
}

void check_text_list(std::string_view text) {
    std::vector<std::string> items{"kept"};
    verdane::append_text_list(items, text);
    check(items.front() == "kept");
    std::string joined;
    for (size_t i = 1; i < items.size(); ++i) {
        check(items[i].find(';') == std::string::npos);
        joined += (i > 1 ? ";" : "") + items[i];
    }
    check(joined == text);
}

// Whether the first (or the last) code point of valid UTF-8 `text` is white
// space.
bool starts_with_white_space(std::string_view text) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    int32_t at = 0;
    UChar32 c = 0;
    U8_NEXT(bytes, at, static_cast<int32_t>(text.size()), c);
    return c >= 0 && u_isUWhiteSpace(c);
}
bool ends_with_white_space(std::string_view text) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    auto at = static_cast<int32_t>(text.size());
    UChar32 c = 0;
    U8_PREV(bytes, 0, at, c);
    return c >= 0 && u_isUWhiteSpace(c);
}

void check_text_form(std::string_view text) {
    if (const std::optional<std::string> error = verdane::utf8_error(text)) {
        // One of the two forms, each naming where the bytes go wrong.
        check(error->starts_with("invalid utf-8 sequence of ") ||
              error->starts_with("incomplete utf-8 byte sequence from index "));
        return;
    }
    // The reader hands on valid UTF-8 only; ICU walks it with int32_t offsets.
    if (text.size() > INT32_MAX / 4) {
        return;
    }
    const std::string lowered = verdane::lower_trim(text);
    check(!verdane::utf8_error(lowered));
    check(lowered.empty() ||
          (!starts_with_white_space(lowered) && !ends_with_white_space(lowered)));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    check_u32(text);
    check_i32(text);
    check_f64(text);
    check_flag(text);
    check_text_list(text);
    check_text_form(text);
    return 0;
}
