#pragma once
// The one-line text form of records: <Type Label="value", ...>. Each record
// decides which entries are followed by a comma.

#include <cstdint>
#include <string>
#include <string_view>

namespace verdane {

class TextForm {
  public:
    // Starts the line with "<" and the type name.
    TextForm(std::string& out, std::string_view type_name);

    // One entry: a blank, the label, '=', the value between quotation marks,
    // and a comma when `comma` is set. Texts are written unescaped, f64 values
    // in the display form, flags as true or false.
    void text(std::string_view label, std::string_view value, bool comma);
    void u32(std::string_view label, uint32_t value, bool comma);
    void i32(std::string_view label, int32_t value, bool comma);
    void f64(std::string_view label, double value, bool comma);
    void flag(std::string_view label, bool value, bool comma);

    // A blank, the label, '=' and an opening quotation mark; the caller then
    // appends the value with `raw` and closes it with `close_quote`.
    void open_entry(std::string_view label);
    void raw(std::string_view text);
    void close_quote(bool comma);

    // Ends the line with ">".
    void close();

  private:
    std::string& out_;
};

// The text form of `value` in a string of its own: what `value.fmt` appends.
template <class Value>
std::string text_form_of(const Value& value) {
    std::string out;
    value.fmt(out);
    return out;
}

}  // namespace verdane
