#pragma once
// JSON writer: compact JSON text (no whitespace) appended to one growing buffer.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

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
    void field_name(std::string_view name);

    // A string, escaped byte by byte: '"' and '\' behind a backslash, \b \t \n
    // \f \r, every other byte 0x00-0x1F and 0x7F as \u00xx in lower-case hex;
    // all other bytes (the solidus, non-ASCII text) unchanged.
    void string(std::string_view text);
    void integer(uint32_t value);
    void integer(int32_t value);
    void integer(uint64_t value);
    // The JSON form of an f64: positional, with ".0" on whole numbers; null
    // for NaN and both infinities.
    void number(double value);
    void boolean(bool value);
    void null();

    // The text itself, for a run of members or elements whose separators the
    // caller writes: only between begin_* and end_* of one object or array
    // that holds nothing else.
    TextBuffer& raw() { return out_; }

    // The finished text; the writer is spent afterwards.
    std::string take() && { return std::string(out_.view()); }
    TextBuffer take_buffer() && { return std::move(out_); }

  private:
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

    TextBuffer out_;
    // Set after a finished value; cleared by "{", "[" and after a key.
    bool after_value_ = false;
};

// Appends `text` to `out` escaped as a JSON string's inside (no quotes).
void append_json_escaped(TextBuffer& out, std::string_view text);

}  // namespace verdane
