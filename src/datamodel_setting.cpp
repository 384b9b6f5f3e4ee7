// Setting records: a "Settings" row and its text form.

#include "datamodel_setting.h"

#include "fault.h"

namespace verdane {

bool Setting::from_xml(std::string_view, const XmlAttributes&, uint32_t) {
    fault("Setting reading is not built yet");
}

void Setting::fmt(std::string&) const {
    fault("Setting text form is not built yet");
}

std::string Setting::to_string() const {
    std::string out;
    fmt(out);
    return out;
}

}  // namespace verdane
