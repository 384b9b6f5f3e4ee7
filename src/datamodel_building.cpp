// Building records: a "Buildings" row and its text form.

#include "datamodel_building.h"

#include "fault.h"

namespace verdane {

bool Building::from_xml(std::string_view, const XmlAttributes&, uint32_t) {
    fault("Building reading is not built yet");
}

void Building::fmt(std::string&) const {
    fault("Building text form is not built yet");
}

std::string Building::to_string() const {
    std::string out;
    fmt(out);
    return out;
}

}  // namespace verdane
