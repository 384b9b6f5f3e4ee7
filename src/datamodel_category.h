#pragma once
// Category records: a "Categories" row (optional super category, unit list) and its text form.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "attribute.h"
#include "link.h"
#include "text_form.h"

namespace verdane {

class XmlEventWriter;

struct Category {
    static constexpr std::string_view TABLE = "Categories";

    Link link;
    uint32_t id = 0;
    bool is_stage = false;
    std::string name;
    int32_t order = 0;
    std::optional<uint32_t> super_category_id;
    std::vector<std::string> units;

    // The field table (see record_fields.h).
    template <class Self, class Visit>
    static void fields(Self& r, Visit& visit) {
        visit.own_link("link", r.link);
        visit.field("id", "ID", r.id);
        visit.field("is_stage", "IsStage", r.is_stage);
        visit.field("name", "Name", r.name);
        visit.field("order", "Order", r.order);
        // "None" clears an id set by an earlier occurrence in the row.
        visit.field("super_category_id", "SuperCategoryID", r.super_category_id);
        // Every occurrence appends its items; none replaces the list.
        visit.field("units", "Units", r.units);
    }

    // Fills the record from one row read with `database_id` in force: converts
    // the attributes, reports unknown ones, sets `link`. Always returns true.
    bool from_xml(std::string_view name, const XmlAttributes& attributes, uint32_t database_id);

    // A deep copy.
    Category clone() const { return *this; }

    // Appends the one-line text form.
    void fmt(std::string& out) const;
    std::string to_string() const { return text_form_of(*this); }

    // Writes one element without content named `node_name`, one attribute
    // per field; failures of the writer are dropped.
    void node_to_xml(XmlEventWriter& writer, std::string_view node_name) const;
};

}  // namespace verdane
