// Operation records: an "Operations" row with its two links, and its text form.

#include "datamodel_operation.h"

#include "record_fields.h"
#include "text_form.h"

namespace verdane {

bool Operation::from_xml(std::string_view, const XmlAttributes& attributes, uint32_t database_id) {
    read_fields(*this, attributes, skip_to_stdout);
    link = Link(database_id, id);
    // Both links are mandatory: a missing attribute leaves its text empty, which
    // the parse refuses. The heat-supply link goes first, so its fault wins when
    // both are bad.
    parsed_heat_supply_utility_link = Link::parse(heat_supply_utility_link, database_id);
    parsed_scenario_link = Link::parse(scenario_link, database_id);
    return true;
}

// The two links are written in their parsed form (database id 0 already
// replaced), not as the stored texts, and only the first three entries carry a
// comma.
void Operation::fmt(std::string& out) const {
    TextForm form(out, "Operation");
    form.u32("ID", id, true);
    form.f64("ElectricityConsumption", electricity_consumption, true);
    form.f64("HeatingConsumption", heating_consumption, true);
    form.text("HeatSupplyUtilityLink", parsed_heat_supply_utility_link.to_string(), false);
    form.text("ScenarioLink", parsed_scenario_link.to_string(), false);
    form.close();
}

// XML export.

void Operation::node_to_xml(XmlEventWriter& writer, std::string_view node_name) const {
    // The record's own link in its text form, not as its combined id.
    record_to_xml(writer, node_name, *this, OwnLinkForm::Text);
}

}  // namespace verdane
