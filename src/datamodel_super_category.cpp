// Super category records: a "SuperCategories" row and its text form.

#include "datamodel_super_category.h"

#include "record_fields.h"
#include "text_form.h"

namespace verdane {

bool SuperCategory::from_xml(std::string_view, const XmlAttributes& attributes,
                             uint32_t database_id) {
    read_fields(*this, attributes, skip_to_stdout);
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
    record_to_xml(writer, node_name, *this, OwnLinkForm::CombinedId);
}

}  // namespace verdane
