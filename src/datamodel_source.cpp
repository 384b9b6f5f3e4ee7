// Source records: a "Sources" row and its text form.

#include "datamodel_source.h"

#include "text_form.h"

namespace verdane {

bool Source::from_xml(std::string_view, const XmlAttributes& attributes, uint32_t database_id) {
    for (const XmlAttribute& attribute : attributes) {
        const std::string_view key = attribute.local_name;
        if (key == "ID") {
            id = attribute_u32(attribute, TABLE);
        } else if (key == "Name") {
            name = attribute.value;
        } else if (key == "Official") {
            official = attribute_flag(attribute, TABLE);
        } else if (key == "Readonly") {
            read_only = attribute_flag(attribute, TABLE);
        } else {
            skip_to_stdout(attribute);
        }
    }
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
