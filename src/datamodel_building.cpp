// Building records: a "Buildings" row and its text form.

#include "datamodel_building.h"

#include "record_fields.h"
#include "text_form.h"

namespace verdane {

bool Building::from_xml(std::string_view, const XmlAttributes& attributes, uint32_t database_id) {
    read_fields(*this, attributes, skip_to_stdout);
    // Must follow read_fields, which sets id from the row. Without an ID attribute the link is
    // built from the id the record already had, 0 in a fresh one.
    link = Link(database_id, id);
    return true;
}

// The entries and their order are written out here and do not come from the field table in the
// header, so a new field has to be added in both places. The link is not part of this form.
void Building::fmt(std::string& out) const {
    TextForm form(out, "Building");
    form.u32("ID", id, true);
    form.u32("OperationID", operation_id, true);
    form.u32("SourceID", source_id, true);
    form.text("Name", name, true);
    form.text("Address", address, true);
    form.text("Owner", owner, true);
    form.text("Type", typefield, true);
    form.f64("FloorArea", floor_area, true);
    form.f64("GrossArea", gross_area, true);
    form.u32("BuildingLifeSpan", building_lifespan, true);
    form.u32("InitialYear", initial_year, true);
    form.u32("CalculationTimeSpan", calculation_timespan, true);
    form.text("Description", description, true);
    form.text("ReportPurpose", report_purpose, true);
    form.text("ReportBuildingElements", report_building_elements, true);
    form.close();
}

// XML export.

void Building::node_to_xml(XmlEventWriter& writer, std::string_view node_name) const {
    // Goes through the field table, where typefield is given the export name "type".
    record_to_xml(writer, node_name, *this, OwnLinkForm::CombinedId);
}

}  // namespace verdane
