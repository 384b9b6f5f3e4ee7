#pragma once
// Operation data point records: an "OperationDataPoints" row and its text form.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "attribute.h"
#include "link.h"
#include "text_form.h"

namespace verdane {

struct OperationDataPoint {
    static constexpr std::string_view TABLE = "OperationDataPoints";

    Link link;
    uint32_t id = 0;
    uint32_t scenario_id = 0;
    uint32_t year = 0;

    // The field table (see record_fields.h).
    template <class Self, class Visit>
    static void fields(Self& r, Visit& visit) {
        visit.own_link("link", r.link);
        visit.field("id", "ID", r.id);
        visit.field("scenario_id", "ScenarioID", r.scenario_id);
        visit.field("year", "Year", r.year);
    }

    // Fills the record from one row read with `database_id` in force: converts
    // the attributes, reports unknown ones, sets `link`. Always returns true.
    bool from_xml(std::string_view name, const XmlAttributes& attributes, uint32_t database_id);

    // A deep copy.
    OperationDataPoint clone() const { return *this; }

    // Appends the one-line text form.
    void fmt(std::string& out) const;
    std::string to_string() const { return text_form_of(*this); }
};

}  // namespace verdane
