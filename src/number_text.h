#pragma once
// Number texts: the conversions by which attribute values are read, and the
// display and JSON forms in which f64 values are written.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace verdane {

// At most one leading '+', then one or more ASCII digits, value at most 2^32-1.
std::optional<uint32_t> parse_u32(std::string_view text);

// At most one leading '+' or '-', then one or more ASCII digits, within i32.
std::optional<int32_t> parse_i32(std::string_view text);

// An optional sign, then "inf", "NaN" or a decimal number (digits, an optional
// point and digits, an optional exponent; both digit runs may be empty only
// when an exponent follows). Correctly rounded; values beyond the f64 range
// read as infinity or zero of the same sign.
std::optional<double> parse_f64(std::string_view text);

// "true" or "false" in any letter case (ASCII only).
std::optional<bool> parse_flag(std::string_view text);

// Display form: the shortest decimal that reads back to the same f64, never in
// exponent notation, no fraction on whole numbers, "NaN", "inf", "-inf", and
// negative zero as "0".
void append_display_f64(std::string& out, double value);
std::string display_f64(double value);

// The longest display or JSON form of an f64: a sign, "0.", 323 zeros and 17
// digits for the smallest subnormals, with room to spare.
inline constexpr std::size_t MAX_F64_TEXT = 352;
// The longest decimal of a 64-bit integer, sign included.
inline constexpr std::size_t MAX_INTEGER_TEXT = 24;

// The display and JSON forms and the decimals written into a buffer with room
// for MAX_F64_TEXT (MAX_INTEGER_TEXT) bytes, any of which they may overwrite;
// each returns the end of the text.
// The string forms are built on them.
char* write_display_f64(char* out, double value);
char* write_json_f64(char* out, double value);
char* write_decimal(char* out, uint64_t value);
char* write_decimal(char* out, int64_t value);
// Copies `text` to `out`, which has room for it, and returns the end.
inline char* copy_text(char* out, std::string_view text) {
    return out + text.copy(out, text.size());
}

// JSON form: the display form with ".0" appended when it holds no decimal
// point; "null" for NaN and both infinities.
void append_json_f64(std::string& out, double value);

// Decimal digits of an integer, with a minus sign when negative.
void append_decimal(std::string& out, uint64_t value);
void append_decimal(std::string& out, int64_t value);
inline void append_decimal(std::string& out, uint32_t value) {
    append_decimal(out, static_cast<uint64_t>(value));
}
inline void append_decimal(std::string& out, int32_t value) {
    append_decimal(out, static_cast<int64_t>(value));
}

}  // namespace verdane
