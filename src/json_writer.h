#pragma once
// JSON writer: compact JSON text (no whitespace) appended to one growing string.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace verdane {

// Writes objects, arrays and values in the order they are called and puts the
// "," separators itself: a value or key that follows a finished value of the
// same object or array is preceded by one.
//
// Writing into a string cannot fail, and a map key can only be a text or a u32
// (the two `key` overloads), so neither of a JSON writer's usual failures (a
// failing sink, an object/array/bool/null as a key) can occur: no operation
// reports an error.
class JsonWriter {
  public:
    // Starts an empty text with room for `capacity` bytes.
    explicit JsonWriter(std::size_t capacity);

    void begin_object();
    void end_object();
    void begin_array();
    void end_array();

    // The key of the next value of an object: a text (a field name or a text
    // map key) as a string, a u32 map key as its decimal digits in quotes.
    void key(std::string_view name);
    void key(uint32_t number);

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

    // The finished text; the writer is spent afterwards.
    std::string take() && { return std::move(out_); }

  private:
    // "{" or "[" after the separator, and "}" or "]".
    void open(char bracket);
    void close(char bracket);
    // Writes the "," that separates this value or key from the one before.
    void separate();
    // Starts a value that has no inside (a string, number, bool, null) and
    // returns the text to append it to.
    std::string& begin_scalar();

    std::string out_;
    // Set after a finished value; cleared by "{", "[" and after a key.
    bool after_value_ = false;
};

}  // namespace verdane
