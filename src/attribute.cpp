// Attributes of one table row: value conversions and skip reports.

#include "attribute.h"

#include "console.h"
#include "fault.h"
#include "number_text.h"

namespace verdane {
namespace {

// Puts the value into the message exactly as it was read, so a stray blank shows up between the
// quotes. The converters below dereference their optional straight after the check that calls
// this, which is sound only because it never returns.
[[noreturn]] void conversion_fault(const XmlAttribute& attribute, std::string_view type,
                                   std::string_view table) {
    std::string message = "cannot parse \"";
    message += attribute.value;
    message += "\" as ";
    message += type;
    message += " (attribute ";
    message += attribute.local_name;
    message += " of ";
    message += table;
    message += ')';
    fault(message);
}

}  // namespace

uint32_t attribute_u32(const XmlAttribute& attribute, std::string_view table) {
    auto value = parse_u32(attribute.value);
    if (!value) {
        conversion_fault(attribute, "u32", table);
    }
    return *value;
}

int32_t attribute_i32(const XmlAttribute& attribute, std::string_view table) {
    auto value = parse_i32(attribute.value);
    if (!value) {
        conversion_fault(attribute, "i32", table);
    }
    return *value;
}

double attribute_f64(const XmlAttribute& attribute, std::string_view table) {
    auto value = parse_f64(attribute.value);
    if (!value) {
        conversion_fault(attribute, "f64", table);
    }
    return *value;
}

bool attribute_flag(const XmlAttribute& attribute, std::string_view table) {
    auto value = parse_flag(attribute.value);
    if (!value) {
        // The type text goes into the message unchanged, so this one ends in "as a flag (attribute
        // ...".
        conversion_fault(attribute, "a flag", table);
    }
    return *value;
}

std::optional<uint32_t> attribute_optional_u32(const XmlAttribute& attribute,
                                               std::string_view table) {
    // The comparison is exact: "none" or "None " goes on to the u32 conversion, and a failure
    // there is reported as a failed u32, with no mention of "None".
    if (attribute.value == "None") {
        return std::nullopt;
    }
    return attribute_u32(attribute, table);
}

// The list is extended, never cleared. "m2;kg;" appends "m2", "kg" and an empty item, and an empty
// value appends one empty item.
void append_text_list(std::vector<std::string>& list, std::string_view value) {
    size_t start = 0;
    while (true) {
        const size_t cut = value.find(';', start);
        if (cut == std::string_view::npos) {
            list.emplace_back(value.substr(start));
            return;
        }
        list.emplace_back(value.substr(start, cut - start));
        // When the ';' is the last character, start becomes value.size(). substr still accepts
        // that position and yields the empty last item, after which the loop ends.
        start = cut + 1;
    }
}

// In this and the other single-value overloads the field is assigned only once the conversion has
// succeeded, and a repeated attribute overwrites the earlier value.
void read_attribute(uint32_t& field, const XmlAttribute& attribute, std::string_view table) {
    field = attribute_u32(attribute, table);
}

void read_attribute(int32_t& field, const XmlAttribute& attribute, std::string_view table) {
    field = attribute_i32(attribute, table);
}

void read_attribute(double& field, const XmlAttribute& attribute, std::string_view table) {
    field = attribute_f64(attribute, table);
}

void read_attribute(bool& field, const XmlAttribute& attribute, std::string_view table) {
    field = attribute_flag(attribute, table);
}

void read_attribute(std::optional<uint32_t>& field, const XmlAttribute& attribute,
                    std::string_view table) {
    field = attribute_optional_u32(attribute, table);
}

// The table name is needed only for fault messages; a text needs no conversion, so the parameter
// stays unnamed.
void read_attribute(std::string& field, const XmlAttribute& attribute, std::string_view) {
    field = attribute.value;
}

void read_attribute(std::vector<std::string>& field, const XmlAttribute& attribute,
                    std::string_view) {
    // Passes the field itself, so "a;b" followed by a second occurrence "c" leaves a, b, c.
    append_text_list(field, attribute.value);
}

// The value is not escaped: a quote or line break inside it appears as it is. No line break is
// added at the end, which lets both reporters below share this text.
std::string skip_line(const XmlAttribute& attribute) {
    std::string line = "Skipping: ";
    line += attribute.local_name;
    line += " = \"";
    line += attribute.value;
    line += '"';
    return line;
}

void skip_to_stdout(const XmlAttribute& attribute) {
    std::string line = skip_line(attribute);
    line += '\n';
    write_stdout(line);
}

void skip_to_log(LogLevel level, std::string_view target, const XmlAttribute& attribute) {
    // The lambda refers to the caller's attribute instead of copying it, so it must not be kept
    // beyond this call.
    log_lazy(level, target, [&] { return skip_line(attribute); });
}

}  // namespace verdane
