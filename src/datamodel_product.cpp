// Product records: a "Products" row and its text form.

#include "datamodel_product.h"

#include "text_form.h"
#include "xml_writer.h"

namespace verdane {

// Reads a product row by comparing attribute names, prints the record as text and writes it as an
// XML element. Reading, printing and export each spell out the fields by hand, so a new field has
// to be added in all three. The link is built after the loop because the ID attribute may come at
// any position in the row.
bool Product::from_xml(std::string_view, const XmlAttributes& attributes, uint32_t database_id) {
    for (const XmlAttribute& attribute : attributes) {
        const std::string_view key = attribute.local_name;
        if (key == "ID") {
            id = attribute_u32(attribute, TABLE);
        } else if (key == "SourceID") {
            source_id = attribute_u32(attribute, TABLE);
        } else if (key == "Name") {
            name = attribute.value;
        } else if (key == "Comment") {
            comment = attribute.value;
        } else {
            skip_to_stdout(attribute);
        }
    }
    link = Link(database_id, id);
    return true;
}

void Product::fmt(std::string& out) const {
    TextForm form(out, "Product");
    form.u32("ID", id, true);
    form.u32("SourceID", source_id, true);
    form.text("Name", name, true);
    form.text("Comment", comment, false);
    form.close();
}

// XML export.

void Product::node_to_xml(XmlEventWriter& writer, std::string_view node_name) const {
    // The attributes carry field names such as source_id, not the row's names such as SourceID.
    xml_empty_element_lenient(
        writer, node_name,
        {xml_combined_id("link", link), xml_decimal("id", id), xml_decimal("source_id", source_id),
         xml_text("name", name), xml_text("comment", comment)});
}

}  // namespace verdane
