#pragma once
// Building records: a "Buildings" row and its text form.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "attribute.h"
#include "link.h"
#include "text_form.h"

namespace verdane {

class XmlEventWriter;

struct Building {
    static constexpr std::string_view TABLE = "Buildings";

    Link link;
    uint32_t id = 0;
    uint32_t operation_id = 0;
    uint32_t source_id = 0;
    std::string name;
    std::string address;
    std::string owner;
    std::string typefield;
    double floor_area = 0.0;
    double gross_area = 0.0;
    uint32_t building_lifespan = 0;
    uint32_t initial_year = 0;
    uint32_t calculation_timespan = 0;
    std::string description;
    std::string report_purpose;
    std::string report_building_elements;

    // The field table (see record_fields.h).
    template <class Self, class Visit>
    static void fields(Self& r, Visit& visit) {
        visit.own_link("link", r.link);
        visit.field("id", "ID", r.id);
        visit.field("operation_id", "OperationID", r.operation_id);
        visit.field("source_id", "SourceID", r.source_id);
        visit.field("name", "Name", r.name);
        visit.field("address", "Address", r.address);
        visit.field("owner", "Owner", r.owner);
        // The XML export calls it "type".
        visit.field("typefield", "Type", r.typefield, "type");
        visit.field("floor_area", "FloorArea", r.floor_area);
        visit.field("gross_area", "GrossArea", r.gross_area);
        visit.field("building_lifespan", "BuildingLifeSpan", r.building_lifespan);
        visit.field("initial_year", "InitialYear", r.initial_year);
        visit.field("calculation_timespan", "CalculationTimeSpan", r.calculation_timespan);
        visit.field("description", "Description", r.description);
        visit.field("report_purpose", "ReportPurpose", r.report_purpose);
        visit.field("report_building_elements", "ReportBuildingElements",
                    r.report_building_elements);
    }

    // Fills the record from one row read with `database_id` in force: converts
    // the attributes, reports unknown ones, sets `link`. Always returns true.
    bool from_xml(std::string_view name, const XmlAttributes& attributes, uint32_t database_id);

    // A deep copy.
    Building clone() const { return *this; }

    // Appends the one-line text form.
    void fmt(std::string& out) const;
    std::string to_string() const { return text_form_of(*this); }

    // Writes one element without content named `node_name`, one attribute
    // per field; failures of the writer are dropped.
    void node_to_xml(XmlEventWriter& writer, std::string_view node_name) const;
};

}  // namespace verdane
