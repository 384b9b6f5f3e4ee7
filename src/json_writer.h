#pragma once
// JSON writer: compact JSON text (no whitespace) appended to one growing buffer.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>

#include "text_buffer.h"

namespace verdane {

// Writes objects, arrays and values in the order they are called and puts the
// "," separators itself: a value or key that follows a finished value of the
// same object or array is preceded by one.
//
// A map key can only be a text or a u32 (the `key` overloads), so an
// object/array/bool/null as a key cannot occur; a failed allocation throws
// std::bad_alloc. No operation reports an error.
class JsonWriter {
  public:
    // Starts an empty text with room for `capacity` bytes.
    explicit JsonWriter(std::size_t capacity);

    void begin_object();
    void end_object();
    void begin_array();
    void end_array();

    // The key of the next value of an object: a text (a text map key, escaped
    // like a string) or a u32 map key as its decimal digits in quotes.
    void key(std::string_view name);
    void key(uint32_t number);
    // A field name of the code's own: quoted as it stands, without the escape
    // scan, since no field name holds a byte that needs one.
    void field_name(std::string_view name) {
        separate();
        append_quoted(name, true);
        after_value_ = false;
    }

    // A string, escaped byte by byte: '"' and '\' behind a backslash, \b \t \n
    // \f \r, every other byte 0x00-0x1F and 0x7F as \u00xx in lower-case hex;
    // all other bytes (the solidus, non-ASCII text) unchanged.
    void string(std::string_view text);
    // A string of the code's own (a node type), quoted without the escape scan.
    void plain_string(std::string_view text) {
        begin_scalar();
        append_quoted(text, false);
    }
    void integer(uint32_t value);
    void integer(int32_t value);
    void integer(uint64_t value);
    // The JSON form of an f64: positional, with ".0" on whole numbers; null
    // for NaN and both infinities.
    void number(double value);
    void boolean(bool value);
    void null();

    // Writes the JSON form of `value` at `cursor`, which has room for
    // MAX_F64_TEXT bytes, and returns its end: the `number` of `raw` runs.
    char* write_number(char* cursor, double value);

    // The text itself, for a run of members or elements whose separators the
    // caller writes: only between begin_* and end_* of one object or array
    // that holds nothing else.
    TextBuffer& raw() { return out_; }

    // The finished text; the writer is spent afterwards.
    TextBuffer take() && { return std::move(out_); }

  private:
    // `text` in quotes as it stands, and a ':' after them for a key.
    void append_quoted(std::string_view text, bool colon) {
        out_.reserve_more(text.size() + 3);
        char* cursor = out_.cursor();
        *cursor++ = '"';
        cursor += text.copy(cursor, text.size());
        *cursor++ = '"';
        *cursor = ':';
        out_.set_end(cursor + (colon ? 1 : 0));
    }
    // "{" or "[" after the separator, and "}" or "]".
    void open(char bracket);
    void close(char bracket);
    // Writes the "," that separates this value or key from the one before.
    void separate() {
        if (after_value_) {
            out_.push_back(',');
        }
    }
    // Starts a value that has no inside (a string, number, bool, null).
    void begin_scalar() {
        separate();
        after_value_ = true;
    }

    // The JSON forms of the values written last, by a hash of their bits: a
    // document repeats most of its values (a year and its total, a stage and
    // the sums above it), and copying a text is far cheaper than formatting
    // it again.
    struct CachedNumber {
        uint64_t bits = 0;
        uint8_t length = 0;  // 0: empty
        char text[23] = {};
    };
    static constexpr std::size_t NUMBER_CACHE_SIZE = 1024;

    TextBuffer out_;
    // Set after a finished value; cleared by "{", "[" and after a key.
    bool after_value_ = false;
    std::unique_ptr<CachedNumber[]> numbers_;
};

// Appends `text` to `out` escaped as a JSON string's inside (no quotes).
void append_json_escaped(TextBuffer& out, std::string_view text);

}  // namespace verdane
