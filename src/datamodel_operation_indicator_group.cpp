// Operation indicator group records: an "OperationIndicatorGroups" row, its text form and its
// indicator lookup.

#include "datamodel_operation_indicator_group.h"

#include "text_form.h"

namespace verdane {
namespace {

// The field that an attribute name fills, or nullptr for a name that is none
// of the indicator attributes.
double OperationIndicatorGroup::*indicator_field_of(std::string_view attribute_name) {
    const auto index = indicator_attribute_index(attribute_name);
    return index ? OperationIndicatorGroup::INDICATOR_FIELDS[*index] : nullptr;
}

}  // namespace

bool OperationIndicatorGroup::from_xml(std::string_view, const XmlAttributes& attributes,
                                       uint32_t database_id) {
    for (const XmlAttribute& attribute : attributes) {
        const std::string_view key = attribute.local_name;
        if (key == "ID") {
            id = attribute_u32(attribute, TABLE);
        } else if (key == "DataPointID") {
            data_point_id = attribute_u32(attribute, TABLE);
        } else if (key == "UtilityID") {
            utility_id = attribute_u32(attribute, TABLE);
        } else if (double OperationIndicatorGroup::*field = indicator_field_of(key)) {
            this->*field = attribute_f64(attribute, TABLE);
        } else {
            skip_to_stdout(attribute);
        }
    }
    link = Link(database_id, id);
    return true;
}

void OperationIndicatorGroup::fmt(std::string& out) const {
    TextForm form(out, "OperationIndicatorGroup");
    form.u32("ID", id, true);
    form.u32("DataPointID", data_point_id, true);
    form.u32("UtilityID", utility_id, true);
    for (size_t i = 0; i < INDICATOR_ATTRIBUTES.size(); ++i) {
        const bool last = i + 1 == INDICATOR_ATTRIBUTES.size();
        form.f64(INDICATOR_ATTRIBUTES[i], this->*INDICATOR_FIELDS[i], !last);
    }
    form.close();
}

std::optional<double> OperationIndicatorGroup::get_indicator(std::string_view indicator_id) const {
    const auto index = indicator_index(indicator_id);
    if (!index) {
        return std::nullopt;
    }
    return this->*INDICATOR_FIELDS[*index];
}

}  // namespace verdane
