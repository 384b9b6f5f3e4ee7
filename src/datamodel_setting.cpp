// Setting records: a "Settings" row and its text form.

#include "datamodel_setting.h"

#include "record_fields.h"
#include "text_form.h"

namespace verdane {

bool Setting::from_xml(std::string_view, const XmlAttributes& attributes, uint32_t database_id) {
    read_fields(*this, attributes, skip_to_stdout);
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
