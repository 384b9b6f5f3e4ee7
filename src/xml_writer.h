#pragma once
// The XML event writer that a host hands to the tree's XML export, and the
// helpers by which the export sends it elements and forms attribute values.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "link.h"

namespace verdane {

// One attribute of a start element: its name and its value text, both
// unescaped.
struct XmlWriterAttribute {
    std::string name;
    std::string value;
};
using XmlWriterAttributes = std::vector<XmlWriterAttribute>;

// The outcome of one writer event: empty on success, otherwise the writer's
// error text.
using XmlWriteResult = std::optional<std::string>;

// A sink for XML events, supplied by the caller of `node_to_xml`. Names and
// values arrive unescaped: escaping, the XML declaration, the encoding, the
// indentation and the form of an empty element are all the writer's own.
class XmlEventWriter {
  public:
    virtual ~XmlEventWriter() = default;

    // Opens an element with its attributes in the given order.
    virtual XmlWriteResult start_element(std::string_view name,
                                         const XmlWriterAttributes& attributes) = 0;
    // Character data inside the element opened last.
    virtual XmlWriteResult characters(std::string_view text) = 0;
    // Closes the element opened last; the writer keeps the names of the open
    // elements.
    virtual XmlWriteResult end_element() = 0;
};

// Node elements and the results block: a failed event is a fault carrying the
// writer's error. `name` only serves the fault message of the end event.
void xml_start_strict(XmlEventWriter& writer, std::string_view name,
                      const XmlWriterAttributes& attributes = {});
void xml_end_strict(XmlEventWriter& writer, std::string_view name);

// An element without content (a record element, or an element of the data
// point branch): start and end; failures of either event are dropped.
void xml_empty_element_lenient(XmlEventWriter& writer, std::string_view name,
                               const XmlWriterAttributes& attributes = {});

// Attribute values in the export's forms.
XmlWriterAttribute xml_text(std::string_view name, std::string_view value);
XmlWriterAttribute xml_decimal(std::string_view name, uint32_t value);
XmlWriterAttribute xml_decimal(std::string_view name, int32_t value);
XmlWriterAttribute xml_display(std::string_view name, double value);
// A record field's attribute in the form of the field's type: texts as they
// stand, integers in decimal, f64 values in the display form, flags as true or
// false, an absent id as the empty text, a text list joined by one semicolon
// between neighbours (empty items keep their places).
XmlWriterAttribute xml_field(std::string_view name, const std::string& value);
XmlWriterAttribute xml_field(std::string_view name, uint32_t value);
XmlWriterAttribute xml_field(std::string_view name, int32_t value);
XmlWriterAttribute xml_field(std::string_view name, double value);
XmlWriterAttribute xml_field(std::string_view name, bool value);
XmlWriterAttribute xml_field(std::string_view name, const std::optional<uint32_t>& value);
XmlWriterAttribute xml_field(std::string_view name, const std::vector<std::string>& value);
// The link's combined id in decimal digits.
XmlWriterAttribute xml_combined_id(std::string_view name, const Link& link);
// The link's text form, database id and row id with a colon between them.
XmlWriterAttribute xml_link_text(std::string_view name, const Link& link);

}  // namespace verdane
