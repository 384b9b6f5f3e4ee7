// The XML event writer that a host hands to the tree's XML export, and the
// helpers by which the export sends it elements and forms attribute values.

#include "xml_writer.h"

#include "fault.h"
#include "number_text.h"

namespace verdane {

namespace {

// A result that holds a value is the failure case, since the optional carries the writer's error
// text; an empty one falls through without effect.
void fault_on_failure(const XmlWriteResult& result, std::string_view event, std::string_view name) {
    if (result) {
        // A refused start of "Stage" with the error "disk full" reads: XML writer failed to start
        // element "Stage": disk full.
        std::string message = "XML writer failed to ";
        message += event;
        message += " element \"";
        message += name;
        message += "\": ";
        message += *result;
        fault(message);
    }
}

// Templated so that each integer reaches `append_decimal` in its own type: a negative int32_t is
// never turned into a large unsigned number on the way.
template <class Integer>
XmlWriterAttribute decimal_attribute(std::string_view name, Integer value) {
    XmlWriterAttribute attribute{std::string(name), {}};
    append_decimal(attribute.value, value);
    return attribute;
}

}  // namespace

void xml_start_strict(XmlEventWriter& writer, std::string_view name,
                      const XmlWriterAttributes& attributes) {
    fault_on_failure(writer.start_element(name, attributes), "start", name);
}

void xml_end_strict(XmlEventWriter& writer, std::string_view name) {
    // `end_element` takes no name, so a `name` that differs from the open element would go
    // unnoticed here and only mislead the message.
    fault_on_failure(writer.end_element(), "end", name);
}

void xml_empty_element_lenient(XmlEventWriter& writer, std::string_view name,
                               const XmlWriterAttributes& attributes) {
    // Both outcomes are dropped on purpose: a writer that refused the start
    // still receives the end, so that its own stack of open elements stays
    // paired with the export's events.
    (void)writer.start_element(name, attributes);
    (void)writer.end_element();
}

XmlWriterAttribute xml_text(std::string_view name, std::string_view value) {
    return XmlWriterAttribute{std::string(name), std::string(value)};
}

XmlWriterAttribute xml_decimal(std::string_view name, uint32_t value) {
    return decimal_attribute(name, value);
}

XmlWriterAttribute xml_decimal(std::string_view name, int32_t value) {
    return decimal_attribute(name, value);
}

XmlWriterAttribute xml_display(std::string_view name, double value) {
    return XmlWriterAttribute{std::string(name), display_f64(value)};
}

XmlWriterAttribute xml_field(std::string_view name, const std::string& value) {
    return xml_text(name, value);
}

XmlWriterAttribute xml_field(std::string_view name, uint32_t value) {
    return xml_decimal(name, value);
}

XmlWriterAttribute xml_field(std::string_view name, int32_t value) {
    return xml_decimal(name, value);
}

XmlWriterAttribute xml_field(std::string_view name, double value) {
    return xml_display(name, value);
}

// A string literal passed as the value would select this overload, because pointer to bool is a
// standard conversion and beats the one to std::string. Literals therefore go through `xml_text`.
XmlWriterAttribute xml_field(std::string_view name, bool value) {
    return xml_text(name, value ? "true" : "false");
}

// An absent id still yields the attribute, with an empty value, which keeps it distinct from a
// present id of 0, written as "0".
XmlWriterAttribute xml_field(std::string_view name, const std::optional<uint32_t>& value) {
    return value ? xml_decimal(name, *value) : xml_text(name, "");
}

XmlWriterAttribute xml_field(std::string_view name, const std::vector<std::string>& value) {
    XmlWriterAttribute attribute{std::string(name), {}};
    for (std::size_t i = 0; i < value.size(); ++i) {
        // The separator goes before every item but the first: {"a", "", "b"} gives "a;;b". An
        // empty list and a list of one empty text both give "".
        if (i != 0) {
            attribute.value += ';';
        }
        attribute.value += value[i];
    }
    return attribute;
}

// Calls the template directly, so the id keeps its own type instead of being converted to a 32-bit
// parameter of `xml_decimal`.
XmlWriterAttribute xml_combined_id(std::string_view name, const Link& link) {
    return decimal_attribute(name, link.combined_id);
}

XmlWriterAttribute xml_link_text(std::string_view name, const Link& link) {
    return XmlWriterAttribute{std::string(name), link.to_string()};
}

}  // namespace verdane
