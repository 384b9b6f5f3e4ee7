#pragma once
// Stage link records: a "StageLinks" row, its link and its text form.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "attribute.h"
#include "link.h"
#include "text_form.h"

namespace verdane {

class XmlEventWriter;

struct StageLink {
    static constexpr std::string_view TABLE = "StageLinks";

    Link link;
    uint32_t id = 0;
    uint32_t product_id = 0;
    std::string stage_link;
    std::string stage;
    Link parsed_stage_link;

    // The field table (see record_fields.h).
    template <class Self, class Visit>
    static void fields(Self& r, Visit& visit) {
        visit.own_link("link", r.link);
        visit.field("id", "ID", r.id);
        visit.field("product_id", "ProductID", r.product_id);
        visit.field("stage_link", "StageLink", r.stage_link);
        visit.field("stage", "Stage", r.stage);
        visit.parsed_link("parsed_stage_link", r.parsed_stage_link);
    }

    // Fills the record from one row read with `database_id` in force: converts
    // the attributes, reports unknown ones, sets `link` and parses the link texts. Always returns
    // true.
    bool from_xml(std::string_view name, const XmlAttributes& attributes, uint32_t database_id);

    // A deep copy.
    StageLink clone() const { return *this; }

    // Appends the one-line text form.
    void fmt(std::string& out) const;
    std::string to_string() const { return text_form_of(*this); }

    // Writes one element without content named `node_name`, one attribute
    // per field; failures of the writer are dropped.
    void node_to_xml(XmlEventWriter& writer, std::string_view node_name) const;
};

}  // namespace verdane
