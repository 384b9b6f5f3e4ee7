// Construction records: a "Constructions" row and its text form.

#include "datamodel_construction.h"

#include "record_fields.h"
#include "text_form.h"

namespace verdane {

bool Construction::from_xml(std::string_view, const XmlAttributes& attributes,
                            uint32_t database_id) {
    // A value that does not convert faults in here, before the link is touched.
    read_fields(*this, attributes, skip_to_stdout);
    link = Link(database_id, id);
    return true;
}

void Construction::fmt(std::string& out) const {
    TextForm form(out, "Construction");
    form.u32("ID", id, true);
    form.u32("CategoryID", category_id, true);
    form.u32("SourceID", source_id, true);
    form.text("Name", name, true);
    form.text("Unit", unit, true);
    // The last entry passes false and so gets no comma after it, unlike the last entry of
    // Building.
    form.text("Comment", comment, false);
    form.close();
}

// XML export.

void Construction::node_to_xml(XmlEventWriter& writer, std::string_view node_name) const {
    // The record's own link is exported as its combined id, where Category and Operation use the
    // text form.
    record_to_xml(writer, node_name, *this, OwnLinkForm::CombinedId);
}

}  // namespace verdane
