// JSON writer: compact JSON text (no whitespace) appended to one growing buffer.

#include "json_writer.h"

#include <array>
#include <bit>
#include <cstring>

#include "number_text.h"

namespace verdane {

namespace {

// For every byte: 0 when it goes out as it is, else the letter of its short
// escape ('"', '\\', 'b', 't', 'n', 'f', 'r') or 'u' for \u00xx.
constexpr std::array<char, 256> ESCAPES = [] {
    // Order matters: the whole range below 0x20 gets 'u' first, then the bytes with a short escape
    // overwrite it. Bytes left at 0 are copied unchanged.
    std::array<char, 256> table{};
    for (int byte = 0; byte < 0x20; ++byte) {
        table[byte] = 'u';
    }
    table[0x7F] = 'u';
    table['"'] = '"';
    table['\\'] = '\\';
    table['\b'] = 'b';
    table['\t'] = 't';
    table['\n'] = 'n';
    table['\f'] = 'f';
    table['\r'] = 'r';
    return table;
}();

char* write_escape(char* out, unsigned char byte) {
    static constexpr char HEX_DIGITS[] = "0123456789abcdef";
    const char letter = ESCAPES[byte];
    *out++ = '\\';
    *out++ = letter;
    if (letter == 'u') {
        *out++ = '0';
        *out++ = '0';
        *out++ = HEX_DIGITS[byte >> 4];
        *out++ = HEX_DIGITS[byte & 0xF];
    }
    return out;
}

// An escape is at most six bytes.
constexpr std::size_t MAX_ESCAPE = 6;

}  // namespace

void append_json_escaped(TextBuffer& out, std::string_view text) {
    // Plain runs are copied whole; only the escaped bytes go one by one.
    std::size_t run_start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (ESCAPES[byte] == 0) {
            continue;
        }
        // For a"b this appends the run a, then the escaped quote, and moves `run_start` to 2. The
        // append after the loop writes the remaining b.
        out.append(text.substr(run_start, i - run_start));
        // `write_escape` checks no bounds, so the room must exist before the cursor is taken.
        out.reserve_more(MAX_ESCAPE);
        out.set_end(write_escape(out.cursor(), byte));
        run_start = i + 1;
    }
    out.append(text.substr(run_start));
}

// `make_unique` value-initialises the array, so each slot starts with length 0, which marks it
// empty.
JsonWriter::JsonWriter(std::size_t capacity)
    : out_(capacity), numbers_(std::make_unique<CachedNumber[]>(NUMBER_CACHE_SIZE)) {}

void JsonWriter::open(char bracket) {
    separate();
    out_.push_back(bracket);
    after_value_ = false;
}

void JsonWriter::close(char bracket) {
    out_.push_back(bracket);
    // A closed object or array counts as a finished value of its parent, so the next sibling gets
    // a comma.
    after_value_ = true;
}

void JsonWriter::begin_object() {
    open('{');
}
void JsonWriter::end_object() {
    close('}');
}
void JsonWriter::begin_array() {
    open('[');
}
void JsonWriter::end_array() {
    close(']');
}

void JsonWriter::key(std::string_view name) {
    string(name);
    out_.push_back(':');
    // `string` has marked a finished value. Without this reset the value would get a comma of its
    // own, as in "a":,1.
    after_value_ = false;
}

void JsonWriter::key(uint32_t number) {
    separate();
    // The 3 extra bytes are the two quotes and the colon; `separate` has already added any comma.
    out_.reserve_more(MAX_INTEGER_TEXT + 3);
    char* cursor = out_.cursor();
    *cursor++ = '"';
    cursor = write_decimal(cursor, uint64_t{number});
    *cursor++ = '"';
    *cursor++ = ':';
    out_.set_end(cursor);
    after_value_ = false;
}

void JsonWriter::string(std::string_view text) {
    begin_scalar();
    out_.push_back('"');
    append_json_escaped(out_, text);
    out_.push_back('"');
}

void JsonWriter::integer(uint32_t value) {
    integer(uint64_t{value});
}
void JsonWriter::integer(int32_t value) {
    begin_scalar();
    out_.reserve_more(MAX_INTEGER_TEXT);
    // Widened as signed, so a negative value keeps its sign.
    out_.set_end(write_decimal(out_.cursor(), int64_t{value}));
}
void JsonWriter::integer(uint64_t value) {
    begin_scalar();
    out_.reserve_more(MAX_INTEGER_TEXT);
    out_.set_end(write_decimal(out_.cursor(), value));
}
void JsonWriter::number(double value) {
    begin_scalar();
    out_.reserve_more(MAX_F64_TEXT);
    out_.set_end(write_number(out_.cursor(), value));
}

char* JsonWriter::write_number(char* cursor, double value) {
    // Negative zero also compares equal, so it is written without its sign. NaN does not, and goes
    // on to the general path.
    if (value == 0.0) {
        // Both zeros, the most frequent value of all.
        *cursor++ = '0';
        *cursor++ = '.';
        *cursor++ = '0';
        return cursor;
    }
    const auto bits = std::bit_cast<uint64_t>(value);
    static_assert(NUMBER_CACHE_SIZE == std::size_t{1} << 10);
    // The product wraps at 64 bits and the shift keeps its top 10, giving a slot from 0 to 1023.
    // Bits of 1, for example, land in slot 632. A change of cache size needs a matching shift.
    CachedNumber& cached = numbers_[(bits * 0x9E3779B97F4A7C15u) >> 54];
    // The full bits are compared because different values can share a slot.
    if (cached.length != 0 && cached.bits == bits) {
        // Copies all 23 bytes whatever the length; the returned end excludes the surplus, which
        // the next write covers.
        std::memcpy(cursor, cached.text, sizeof cached.text);
        return cursor + cached.length;
    }
    char* end = write_json_f64(cursor, value);
    const auto length = static_cast<std::size_t>(end - cursor);
    // A longer text is returned uncached and leaves the slot's earlier entry intact. Otherwise the
    // new value replaces whatever the slot held.
    if (length <= sizeof cached.text) {
        cached.bits = bits;
        cached.length = static_cast<uint8_t>(length);
        // A whole block: `cursor` has MAX_F64_TEXT bytes of room.
        std::memcpy(cached.text, cursor, sizeof cached.text);
    }
    return end;
}

void JsonWriter::boolean(bool value) {
    begin_scalar();
    out_.append(value ? "true" : "false");
}
void JsonWriter::null() {
    begin_scalar();
    out_.append("null");
}

}  // namespace verdane
