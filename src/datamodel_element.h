#pragma once
// Element records: an "Elements" row (with the rule on "None"), its link and its text form.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "attribute.h"
#include "link.h"
#include "text_form.h"

namespace verdane {

class XmlEventWriter;

struct Element {
    static constexpr std::string_view TABLE = "Elements";

    Link link;
    uint32_t id = 0;
    uint32_t building_id = 0;
    std::string construction_link;
    uint32_t source_id = 0;
    bool enabled = false;
    std::string name;
    double amount = 0.0;
    int32_t order = 0;
    std::string comment;
    Link parsed_construction_link;

    // The field table (see record_fields.h).
    template <class Self, class Visit>
    static void fields(Self& r, Visit& visit) {
        visit.own_link("link", r.link);
        visit.field("id", "ID", r.id);
        visit.field("building_id", "BuildingID", r.building_id);
        visit.field("construction_link", "ConstructionLink", r.construction_link);
        visit.field("source_id", "SourceID", r.source_id);
        visit.field("enabled", "Enabled", r.enabled);
        visit.field("name", "Name", r.name);
        visit.field("amount", "Amount", r.amount);
        visit.field("order", "Order", r.order);
        visit.field("comment", "Comment", r.comment);
        visit.parsed_link("parsed_construction_link", r.parsed_construction_link);
    }

    // Fills the record from one row read with `database_id` in force: converts
    // the attributes, reports unknown ones, sets `link` and parses the link text.
    // Returns false when the row is dropped (ConstructionLink exactly "None").
    bool from_xml(std::string_view name, const XmlAttributes& attributes, uint32_t database_id);

    // A deep copy.
    Element clone() const { return *this; }

    // Appends the one-line text form.
    void fmt(std::string& out) const;
    std::string to_string() const { return text_form_of(*this); }

    // Writes one element without content named `node_name`, one attribute
    // per field; failures of the writer are dropped.
    void node_to_xml(XmlEventWriter& writer, std::string_view node_name) const;
};

}  // namespace verdane
