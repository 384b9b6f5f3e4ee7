// Stage link records: a "StageLinks" row, its link and its text form.

#include "datamodel_stage_link.h"

#include "fault.h"

namespace verdane {

bool StageLink::from_xml(std::string_view, const XmlAttributes&, uint32_t) {
    fault("StageLink reading is not built yet");
}

void StageLink::fmt(std::string&) const {
    fault("StageLink text form is not built yet");
}

std::string StageLink::to_string() const {
    std::string out;
    fmt(out);
    return out;
}

}  // namespace verdane
