// Operation data point records: an "OperationDataPoints" row and its text form.

#include "datamodel_operation_data_point.h"

#include "text_form.h"

namespace verdane {

bool OperationDataPoint::from_xml(std::string_view, const XmlAttributes& attributes,
                                  uint32_t database_id) {
    for (const XmlAttribute& attribute : attributes) {
        const std::string_view key = attribute.local_name;
        if (key == "ID") {
            id = attribute_u32(attribute, TABLE);
        } else if (key == "ScenarioID") {
            scenario_id = attribute_u32(attribute, TABLE);
        } else if (key == "Year") {
            year = attribute_u32(attribute, TABLE);
        } else {
            skip_to_stdout(attribute);
        }
    }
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
