// JSON writer: compact JSON text (no whitespace) appended to one growing string.

#include "json_writer.h"

#include "number_text.h"

namespace verdane {

namespace {

bool needs_escape(unsigned char byte) {
    return byte < 0x20 || byte == '"' || byte == '\\' || byte == 0x7F;
}

void append_escape(std::string& out, unsigned char byte) {
    switch (byte) {
        case '"':
            out += "\\\"";
            return;
        case '\\':
            out += "\\\\";
            return;
        case '\b':
            out += "\\b";
            return;
        case '\t':
            out += "\\t";
            return;
        case '\n':
            out += "\\n";
            return;
        case '\f':
            out += "\\f";
            return;
        case '\r':
            out += "\\r";
            return;
        default: {
            static constexpr char HEX_DIGITS[] = "0123456789abcdef";
            const char escape[] = {
                '\\', 'u', '0', '0', HEX_DIGITS[byte >> 4], HEX_DIGITS[byte & 0xF]};
            out.append(escape, sizeof escape);
            return;
        }
    }
}

// Appends `text` escaped, without the quotes. Plain runs are copied in one
// append; only the escaped bytes go one by one.
void append_escaped(std::string& out, std::string_view text) {
    std::size_t run_start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (!needs_escape(byte)) {
            continue;
        }
        out.append(text.substr(run_start, i - run_start));
        append_escape(out, byte);
        run_start = i + 1;
    }
    out.append(text.substr(run_start));
}

}  // namespace

JsonWriter::JsonWriter(std::size_t capacity) {
    out_.reserve(capacity);
}

void JsonWriter::separate() {
    if (after_value_) {
        out_ += ',';
    }
}

std::string& JsonWriter::begin_scalar() {
    separate();
    after_value_ = true;
    return out_;
}

void JsonWriter::open(char bracket) {
    separate();
    out_ += bracket;
    after_value_ = false;
}

void JsonWriter::close(char bracket) {
    out_ += bracket;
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
    out_ += ':';
    after_value_ = false;
}

void JsonWriter::key(uint32_t number) {
    separate();
    out_ += '"';
    append_decimal(out_, number);
    out_ += "\":";
    after_value_ = false;
}

void JsonWriter::string(std::string_view text) {
    std::string& out = begin_scalar();
    out += '"';
    append_escaped(out, text);
    out += '"';
}

void JsonWriter::integer(uint32_t value) {
    append_decimal(begin_scalar(), value);
}
void JsonWriter::integer(int32_t value) {
    append_decimal(begin_scalar(), value);
}
void JsonWriter::integer(uint64_t value) {
    append_decimal(begin_scalar(), value);
}
void JsonWriter::number(double value) {
    append_json_f64(begin_scalar(), value);
}
void JsonWriter::boolean(bool value) {
    begin_scalar() += value ? "true" : "false";
}
void JsonWriter::null() {
    begin_scalar() += "null";
}

}  // namespace verdane
