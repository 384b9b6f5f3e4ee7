// Operation data point records: an "OperationDataPoints" row and its text form.

#include "datamodel_operation_data_point.h"

#include "fault.h"

namespace verdane {

bool OperationDataPoint::from_xml(std::string_view, const XmlAttributes&, uint32_t) {
    fault("OperationDataPoint reading is not built yet");
}

void OperationDataPoint::fmt(std::string&) const {
    fault("OperationDataPoint text form is not built yet");
}

std::string OperationDataPoint::to_string() const {
    std::string out;
    fmt(out);
    return out;
}

}  // namespace verdane
