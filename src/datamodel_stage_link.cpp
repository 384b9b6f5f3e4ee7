// Stage link records: a "StageLinks" row, its link and its text form.

#include "datamodel_stage_link.h"

#include "text_form.h"
#include "xml_writer.h"

namespace verdane {

bool StageLink::from_xml(std::string_view, const XmlAttributes& attributes, uint32_t database_id) {
    for (const XmlAttribute& attribute : attributes) {
        const std::string_view key = attribute.local_name;
        if (key == "ID") {
            id = attribute_u32(attribute, TABLE);
        } else if (key == "ProductID") {
            product_id = attribute_u32(attribute, TABLE);
        } else if (key == "StageLink") {
            stage_link = attribute.value;
        } else if (key == "Stage") {
            stage = attribute.value;
        } else {
            skip_to_stdout(attribute);
        }
    }
    link = Link(database_id, id);
    // A missing StageLink leaves the text empty, which the parse refuses.
    parsed_stage_link = Link::parse(stage_link, database_id);
    return true;
}

void StageLink::fmt(std::string& out) const {
    TextForm form(out, "StageLink");
    form.u32("ID", id, true);
    form.u32("ProductID", product_id, true);
    form.text("StageLink", stage_link, true);
    form.text("Stage", stage, false);
    form.close();
}

// XML export.

void StageLink::node_to_xml(XmlEventWriter& writer, std::string_view node_name) const {
    xml_empty_element_lenient(writer, node_name,
                              {xml_combined_id("link", link), xml_decimal("id", id),
                               xml_decimal("product_id", product_id),
                               xml_text("stage_link", stage_link), xml_text("stage", stage)});
}

}  // namespace verdane
