// Element records: an "Elements" row (with the rule on "None"), its link and its text form.

#include "datamodel_element.h"

#include "text_form.h"
#include "xml_writer.h"

namespace verdane {

bool Element::from_xml(std::string_view, const XmlAttributes& attributes, uint32_t database_id) {
    for (const XmlAttribute& attribute : attributes) {
        const std::string_view key = attribute.local_name;
        if (key == "ID") {
            id = attribute_u32(attribute, TABLE);
        } else if (key == "BuildingID") {
            building_id = attribute_u32(attribute, TABLE);
        } else if (key == "ConstructionLink") {
            construction_link = attribute.value;
        } else if (key == "SourceID") {
            source_id = attribute_u32(attribute, TABLE);
        } else if (key == "Enabled") {
            enabled = attribute_flag(attribute, TABLE);
        } else if (key == "Name") {
            name = attribute.value;
        } else if (key == "Amount") {
            amount = attribute_f64(attribute, TABLE);
        } else if (key == "Order") {
            order = attribute_i32(attribute, TABLE);
        } else if (key == "Comment") {
            comment = attribute.value;
        } else {
            skip_to_log(LogLevel::Debug, "verdane::datamodel_element", attribute);
        }
    }
    // "None" marks an element without construction: the row is dropped
    // silently. Only that exact text does so; every conversion above has
    // already run, so a bad value in a dropped row still faults.
    if (construction_link == "None") {
        return false;
    }
    link = Link(database_id, id);
    parsed_construction_link = Link::parse(construction_link, database_id);
    return true;
}

void Element::fmt(std::string& out) const {
    TextForm form(out, "Element");
    form.u32("ID", id, true);
    form.u32("BuildingID", building_id, true);
    form.text("ConstructionLink", construction_link, true);
    form.u32("SourceID", source_id, true);
    form.flag("Enabled", enabled, true);
    form.text("Name", name, true);
    form.f64("Amount", amount, true);
    form.i32("Order", order, true);
    form.text("Comment", comment, false);
    form.close();
}

// XML export.

void Element::node_to_xml(XmlEventWriter& writer, std::string_view node_name) const {
    xml_empty_element_lenient(
        writer, node_name,
        {xml_combined_id("link", link), xml_decimal("id", id),
         xml_decimal("building_id", building_id), xml_text("construction_link", construction_link),
         xml_decimal("source_id", source_id), xml_flag("enabled", enabled), xml_text("name", name),
         xml_display("amount", amount), xml_decimal("order", order), xml_text("comment", comment)});
}

}  // namespace verdane
