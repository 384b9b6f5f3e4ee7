#pragma once
// Attributes of one table row: the conversions of their values and the report
// of attributes that a table does not know.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "log.h"

namespace verdane {

// One attribute of a start tag as the reader delivers it: its local name (any
// namespace prefix removed) and its value, in document order.
struct XmlAttribute {
    std::string local_name;
    std::string value;
};
using XmlAttributes = std::vector<XmlAttribute>;

// The conversions of attribute values. A value that does not convert is a
// fault whose message names the value, the attribute and the table, such as
// `cannot parse "12 " as u32 (attribute ID of Settings)`.
uint32_t attribute_u32(const XmlAttribute& attribute, std::string_view table);
int32_t attribute_i32(const XmlAttribute& attribute, std::string_view table);
double attribute_f64(const XmlAttribute& attribute, std::string_view table);
bool attribute_flag(const XmlAttribute& attribute, std::string_view table);
// Exactly "None" is absent; anything else is read as a u32.
std::optional<uint32_t> attribute_optional_u32(const XmlAttribute& attribute,
                                               std::string_view table);
// Cuts the value at every ';' and appends every item, empty ones included.
void append_text_list(std::vector<std::string>& list, std::string_view value);

// Reads an attribute into a record field by the field's type: the conversions
// above for numbers, flags and optional ids ("None" clears an id that an
// earlier occurrence set), the value as it stands for a text, and for a text
// list every item appended (no occurrence replaces the list).
void read_attribute(uint32_t& field, const XmlAttribute& attribute, std::string_view table);
void read_attribute(int32_t& field, const XmlAttribute& attribute, std::string_view table);
void read_attribute(double& field, const XmlAttribute& attribute, std::string_view table);
void read_attribute(bool& field, const XmlAttribute& attribute, std::string_view table);
void read_attribute(std::optional<uint32_t>& field, const XmlAttribute& attribute,
                    std::string_view table);
void read_attribute(std::string& field, const XmlAttribute& attribute, std::string_view table);
void read_attribute(std::vector<std::string>& field, const XmlAttribute& attribute,
                    std::string_view table);

// The skip line of an unrecognised attribute: Skipping: NAME = "VALUE"
std::string skip_line(const XmlAttribute& attribute);

// Prints the skip line and a line break on standard output (a failed write is
// a fault).
void skip_to_stdout(const XmlAttribute& attribute);

// Writes the skip line as a log record, formatting it only when the level
// admits the record.
void skip_to_log(LogLevel level, std::string_view target, const XmlAttribute& attribute);

}  // namespace verdane
