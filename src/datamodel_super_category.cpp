// Super category records: a "SuperCategories" row and its text form.

#include "datamodel_super_category.h"

#include "text_form.h"
#include "xml_writer.h"

namespace verdane {

bool SuperCategory::from_xml(std::string_view, const XmlAttributes& attributes,
                             uint32_t database_id) {
    for (const XmlAttribute& attribute : attributes) {
        const std::string_view key = attribute.local_name;
        if (key == "ID") {
            id = attribute_u32(attribute, TABLE);
        } else if (key == "Name") {
            name = attribute.value;
        } else if (key == "Order") {
            order = attribute_i32(attribute, TABLE);
        } else {
            skip_to_stdout(attribute);
        }
    }
    link = Link(database_id, id);
    return true;
}

void SuperCategory::fmt(std::string& out) const {
    // Unlike most records, the last entry keeps its comma.
    TextForm form(out, "SuperCategory");
    form.u32("ID", id, true);
    form.text("Name", name, true);
    form.i32("Order", order, true);
    form.close();
}

// XML export.

void SuperCategory::node_to_xml(XmlEventWriter& writer, std::string_view node_name) const {
    xml_empty_element_lenient(writer, node_name,
                              {xml_combined_id("link", link), xml_decimal("id", id),
                               xml_text("name", name), xml_decimal("order", order)});
}

}  // namespace verdane
