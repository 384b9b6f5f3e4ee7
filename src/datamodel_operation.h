#pragma once
// Operation records: an "Operations" row with its two links, and its text form.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "attribute.h"
#include "link.h"
#include "text_form.h"

namespace verdane {

class XmlEventWriter;

struct Operation {
    static constexpr std::string_view TABLE = "Operations";

    Link link;
    uint32_t id = 0;
    double electricity_consumption = 0.0;
    double heating_consumption = 0.0;
    std::string heat_supply_utility_link;
    std::string scenario_link;
    Link parsed_heat_supply_utility_link;
    Link parsed_scenario_link;

    // The field table (see record_fields.h).
    template <class Self, class Visit>
    static void fields(Self& r, Visit& visit) {
        visit.own_link("link", r.link);
        visit.field("id", "ID", r.id);
        visit.field("electricity_consumption", "ElectricityConsumption", r.electricity_consumption);
        visit.field("heating_consumption", "HeatingConsumption", r.heating_consumption);
        visit.field("heat_supply_utility_link", "HeatSupplyUtilityLink",
                    r.heat_supply_utility_link);
        visit.field("scenario_link", "ScenarioLink", r.scenario_link);
        visit.parsed_link("parsed_heat_supply_utility_link", r.parsed_heat_supply_utility_link);
        visit.parsed_link("parsed_scenario_link", r.parsed_scenario_link);
    }

    // Fills the record from one row read with `database_id` in force: converts
    // the attributes, reports unknown ones, sets `link` and parses the link texts. Always returns
    // true.
    bool from_xml(std::string_view name, const XmlAttributes& attributes, uint32_t database_id);

    // A deep copy.
    Operation clone() const { return *this; }

    // Appends the one-line text form.
    void fmt(std::string& out) const;
    std::string to_string() const { return text_form_of(*this); }

    // Writes one element without content named `node_name`, one attribute
    // per field; failures of the writer are dropped.
    void node_to_xml(XmlEventWriter& writer, std::string_view node_name) const;
};

}  // namespace verdane
