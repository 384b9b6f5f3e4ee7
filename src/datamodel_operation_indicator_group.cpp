// Operation indicator group records: an "OperationIndicatorGroups" row, its text form and its
// indicator lookup.

#include "datamodel_operation_indicator_group.h"

#include "record_fields.h"
#include "text_form.h"

namespace verdane {

// Reads a row's attributes into a record, prints it as one line of text and looks up an indicator
// by its code. Printing and lookup both go through INDICATOR_FIELDS, so its order must match the
// names and codes it is paired with.
bool OperationIndicatorGroup::from_xml(std::string_view, const XmlAttributes& attributes,
                                       uint32_t database_id) {
    read_fields(*this, attributes, skip_to_stdout);
    link = Link(database_id, id);
    return true;
}

void OperationIndicatorGroup::fmt(std::string& out) const {
    TextForm form(out, "OperationIndicatorGroup");
    form.u32("ID", id, true);
    form.u32("DataPointID", data_point_id, true);
    form.u32("UtilityID", utility_id, true);
    for (size_t i = 0; i < INDICATOR_ATTRIBUTES.size(); ++i) {
        // With 11 indicators, i = 10 gives 11 == 11, so that entry gets no comma.
        const bool last = i + 1 == INDICATOR_ATTRIBUTES.size();
        form.f64(INDICATOR_ATTRIBUTES[i], this->*INDICATOR_FIELDS[i], !last);
    }
    form.close();
}

std::optional<double> OperationIndicatorGroup::get_indicator(std::string_view indicator_id) const {
    const auto index = indicator_index(indicator_id);
    if (!index) {
        // An unknown code gives no value rather than 0.0, which a known indicator can hold.
        return std::nullopt;
    }
    return this->*INDICATOR_FIELDS[*index];
}

}  // namespace verdane
