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
