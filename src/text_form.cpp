// The one-line text form of records.

#include "text_form.h"

#include "number_text.h"

namespace verdane {

// Appends a record's line piece by piece to the caller's string, which is held by reference, so it
// must outlive this object and keeps any text it already had. Each entry method runs open_entry,
// the value, then close_quote: type Stage and u32 with label Id, value 7 and a comma give <Stage
// Id="7", so far.
TextForm::TextForm(std::string& out, std::string_view type_name) : out_(out) {
    out_ += '<';
    out_ += type_name;
}

void TextForm::open_entry(std::string_view label) {
    out_ += ' ';
    out_ += label;
    out_ += "=\"";
}

void TextForm::raw(std::string_view text) {
    out_ += text;
}

// The blank after a comma comes from the next open_entry, not from here.
void TextForm::close_quote(bool comma) {
    out_ += comma ? "\"," : "\"";
}

void TextForm::text(std::string_view label, std::string_view value, bool comma) {
    open_entry(label);
    out_ += value;
    close_quote(comma);
}

void TextForm::u32(std::string_view label, uint32_t value, bool comma) {
    open_entry(label);
    append_decimal(out_, value);
    close_quote(comma);
}

void TextForm::i32(std::string_view label, int32_t value, bool comma) {
    open_entry(label);
    append_decimal(out_, value);
    close_quote(comma);
}

void TextForm::f64(std::string_view label, double value, bool comma) {
    open_entry(label);
    append_display_f64(out_, value);
    close_quote(comma);
}

void TextForm::flag(std::string_view label, bool value, bool comma) {
    open_entry(label);
    out_ += value ? "true" : "false";
    close_quote(comma);
}

// Adds the bracket alone, so a comma set on the last entry stays in front of it.
void TextForm::close() {
    out_ += '>';
}

}  // namespace verdane
