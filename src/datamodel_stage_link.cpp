// Stage link records: a "StageLinks" row, its link and its text form.

#include "datamodel_stage_link.h"

#include "record_fields.h"
#include "text_form.h"

namespace verdane {

bool StageLink::from_xml(std::string_view, const XmlAttributes& attributes, uint32_t database_id) {
    read_fields(*this, attributes, skip_to_stdout);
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
    record_to_xml(writer, node_name, *this, OwnLinkForm::CombinedId);
}

}  // namespace verdane
