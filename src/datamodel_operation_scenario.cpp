// Operation scenario records: an "OperationScenarios" row and its text form.

#include "datamodel_operation_scenario.h"

#include "record_fields.h"
#include "text_form.h"

namespace verdane {

// Fills a scenario record from a row's attributes and prints it as one line of text; the link is
// built after the fields are read because it takes the id just converted.
bool OperationScenario::from_xml(std::string_view, const XmlAttributes& attributes,
                                 uint32_t database_id) {
    read_fields(*this, attributes, skip_to_stdout);
    link = Link(database_id, id);
    return true;
}

void OperationScenario::fmt(std::string& out) const {
    TextForm form(out, "OperationScenario");
    form.u32("ID", id, true);
    form.text("Name", name, true);
    // The true keeps a comma after this last entry.
    form.text("Description", description, true);
    form.close();
}

}  // namespace verdane
