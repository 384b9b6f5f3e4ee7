// Operation utility records: an "OperationUtilities" row and its text form.

#include "datamodel_operation_utility.h"

#include "record_fields.h"
#include "text_form.h"

namespace verdane {

// Reads a utility row into a record through its field table, prints the record as text and writes
// it as an XML element; the link is set after the fields because it takes the id just read.
bool OperationUtility::from_xml(std::string_view, const XmlAttributes& attributes,
                                uint32_t database_id) {
    read_fields(*this, attributes, skip_to_stdout);
    link = Link(database_id, id);
    return true;
}

void OperationUtility::fmt(std::string& out) const {
    TextForm form(out, "OperationUtility");
    form.u32("ID", id, true);
    form.text("Name", name, true);
    form.u32("Order", order, true);
    // The last entry, so no comma follows.
    form.flag("IsElectricity", is_electricity, false);
    form.close();
}

// XML export.

void OperationUtility::node_to_xml(XmlEventWriter& writer, std::string_view node_name) const {
    // CombinedId selects the form in which the record's own link is written.
    record_to_xml(writer, node_name, *this, OwnLinkForm::CombinedId);
}

}  // namespace verdane
