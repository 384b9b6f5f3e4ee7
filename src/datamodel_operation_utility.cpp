// Operation utility records: an "OperationUtilities" row and its text form.

#include "datamodel_operation_utility.h"

#include "text_form.h"
#include "xml_writer.h"

namespace verdane {

bool OperationUtility::from_xml(std::string_view, const XmlAttributes& attributes,
                                uint32_t database_id) {
    for (const XmlAttribute& attribute : attributes) {
        const std::string_view key = attribute.local_name;
        if (key == "ID") {
            id = attribute_u32(attribute, TABLE);
        } else if (key == "Name") {
            name = attribute.value;
        } else if (key == "Order") {
            order = attribute_u32(attribute, TABLE);
        } else if (key == "IsElectricity") {
            is_electricity = attribute_flag(attribute, TABLE);
        } else {
            skip_to_stdout(attribute);
        }
    }
    link = Link(database_id, id);
    return true;
}

void OperationUtility::fmt(std::string& out) const {
    TextForm form(out, "OperationUtility");
    form.u32("ID", id, true);
    form.text("Name", name, true);
    form.u32("Order", order, true);
    form.flag("IsElectricity", is_electricity, false);
    form.close();
}

// XML export.

void OperationUtility::node_to_xml(XmlEventWriter& writer, std::string_view node_name) const {
    xml_empty_element_lenient(
        writer, node_name,
        {xml_combined_id("link", link), xml_decimal("id", id), xml_text("name", name),
         xml_decimal("order", order), xml_flag("is_electricity", is_electricity)});
}

}  // namespace verdane
