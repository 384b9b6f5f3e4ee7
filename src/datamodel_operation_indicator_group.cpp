// Operation indicator group records: an "OperationIndicatorGroups" row, its text form and its indicator lookup.

#include "datamodel_operation_indicator_group.h"

#include "fault.h"

namespace verdane {

bool OperationIndicatorGroup::from_xml(std::string_view, const XmlAttributes&, uint32_t) {
    fault("OperationIndicatorGroup reading is not built yet");
}

void OperationIndicatorGroup::fmt(std::string&) const {
    fault("OperationIndicatorGroup text form is not built yet");
}

std::string OperationIndicatorGroup::to_string() const {
    std::string out;
    fmt(out);
    return out;
}

std::optional<double> OperationIndicatorGroup::get_indicator(std::string_view) const {
    fault("OperationIndicatorGroup indicator lookup is not built yet");
}

}  // namespace verdane
