// Operation utility records: an "OperationUtilities" row and its text form.

#include "datamodel_operation_utility.h"

#include "fault.h"

namespace verdane {

bool OperationUtility::from_xml(std::string_view, const XmlAttributes&, uint32_t) {
    fault("OperationUtility reading is not built yet");
}

void OperationUtility::fmt(std::string&) const {
    fault("OperationUtility text form is not built yet");
}

std::string OperationUtility::to_string() const {
    std::string out;
    fmt(out);
    return out;
}

}  // namespace verdane
