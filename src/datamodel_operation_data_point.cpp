// Operation data point records: an "OperationDataPoints" row and its text form.

#include "datamodel_operation_data_point.h"

#include "record_fields.h"
#include "text_form.h"

namespace verdane {

bool OperationDataPoint::from_xml(std::string_view, const XmlAttributes& attributes,
                                  uint32_t database_id) {
    read_fields(*this, attributes, skip_to_stdout);
    link = Link(database_id, id);
    return true;
}

void OperationDataPoint::fmt(std::string& out) const {
    TextForm form(out, "OperationDataPoint");
    form.u32("ID", id, true);
    form.u32("ScenarioID", scenario_id, true);
    form.u32("Year", year, true);
    form.close();
}

}  // namespace verdane
