// Setting records: a "Settings" row and its text form.

#include "datamodel_setting.h"

#include "text_form.h"

namespace verdane {

bool Setting::from_xml(std::string_view, const XmlAttributes& attributes, uint32_t database_id) {
    for (const XmlAttribute& attribute : attributes) {
        const std::string_view key = attribute.local_name;
        if (key == "ID") {
            id = attribute_u32(attribute, TABLE);
        } else if (key == "Name") {
            name = attribute.value;
        } else if (key == "Value") {
            value = attribute.value;
        } else {
            skip_to_stdout(attribute);
        }
    }
    link = Link(database_id, id);
    return true;
}

void Setting::fmt(std::string& out) const {
    TextForm form(out, "Setting");
    form.u32("ID", id, true);
    form.text("Name", name, true);
    form.text("Value", value, true);
    form.close();
}

}  // namespace verdane
