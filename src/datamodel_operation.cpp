// Operation records: an "Operations" row with its two links, and its text form.

#include "datamodel_operation.h"

#include "text_form.h"
#include "xml_writer.h"

namespace verdane {

bool Operation::from_xml(std::string_view, const XmlAttributes& attributes, uint32_t database_id) {
    for (const XmlAttribute& attribute : attributes) {
        const std::string_view key = attribute.local_name;
        if (key == "ID") {
            id = attribute_u32(attribute, TABLE);
        } else if (key == "ElectricityConsumption") {
            electricity_consumption = attribute_f64(attribute, TABLE);
        } else if (key == "HeatingConsumption") {
            heating_consumption = attribute_f64(attribute, TABLE);
        } else if (key == "HeatSupplyUtilityLink") {
            heat_supply_utility_link = attribute.value;
        } else if (key == "ScenarioLink") {
            scenario_link = attribute.value;
        } else {
            skip_to_stdout(attribute);
        }
    }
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
    // The link texts as read, not their parsed forms; the record's own link
    // in its text form.
    xml_empty_element_lenient(writer, node_name,
                              {xml_link_text("link", link), xml_decimal("id", id),
                               xml_display("electricity_consumption", electricity_consumption),
                               xml_display("heating_consumption", heating_consumption),
                               xml_text("heat_supply_utility_link", heat_supply_utility_link),
                               xml_text("scenario_link", scenario_link)});
}

}  // namespace verdane
