// Operation scenario records: an "OperationScenarios" row and its text form.

#include "datamodel_operation_scenario.h"

#include "fault.h"

namespace verdane {

bool OperationScenario::from_xml(std::string_view, const XmlAttributes&, uint32_t) {
    fault("OperationScenario reading is not built yet");
}

void OperationScenario::fmt(std::string&) const {
    fault("OperationScenario text form is not built yet");
}

std::string OperationScenario::to_string() const {
    std::string out;
    fmt(out);
    return out;
}

}  // namespace verdane
