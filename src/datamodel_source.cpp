// Source records: a "Sources" row and its text form.

#include "datamodel_source.h"

#include "record_fields.h"
#include "text_form.h"

namespace verdane {

bool Source::from_xml(std::string_view, const XmlAttributes& attributes, uint32_t database_id) {
    read_fields(*this, attributes, skip_to_stdout);
    link = Link(database_id, id);
    return true;
}

void Source::fmt(std::string& out) const {
    // Unlike most records, the last entry keeps its comma.
    TextForm form(out, "Source");
    form.u32("ID", id, true);
    form.text("Name", name, true);
    form.flag("Official", official, true);
    form.flag("Readonly", read_only, true);
    form.close();
}

}  // namespace verdane
