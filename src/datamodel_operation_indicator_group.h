#pragma once
// Operation indicator group records: an "OperationIndicatorGroups" row, its text form and its
// indicator lookup.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "attribute.h"
#include "indicators.h"
#include "link.h"
#include "record_fields.h"
#include "text_form.h"

namespace verdane {

struct OperationIndicatorGroup {
    static constexpr std::string_view TABLE = "OperationIndicatorGroups";

    Link link;
    uint32_t id = 0;
    uint32_t data_point_id = 0;
    uint32_t utility_id = 0;
    double gwp = 0.0;
    double odp = 0.0;
    double pocp = 0.0;
    double ap = 0.0;
    double ep = 0.0;
    double adpe = 0.0;
    double adpf = 0.0;
    double penr = 0.0;
    double per = 0.0;
    double senr = 0.0;
    double ser = 0.0;

    // The indicator fields in INDICATORS order.
    static constexpr std::array<double OperationIndicatorGroup::*, 11> INDICATOR_FIELDS = {
        &OperationIndicatorGroup::gwp,  &OperationIndicatorGroup::odp,
        &OperationIndicatorGroup::pocp, &OperationIndicatorGroup::ap,
        &OperationIndicatorGroup::ep,   &OperationIndicatorGroup::adpe,
        &OperationIndicatorGroup::adpf, &OperationIndicatorGroup::penr,
        &OperationIndicatorGroup::per,  &OperationIndicatorGroup::senr,
        &OperationIndicatorGroup::ser};

    // The field table (see record_fields.h).
    template <class Self, class Visit>
    static void fields(Self& r, Visit& visit) {
        visit.own_link("link", r.link);
        visit.field("id", "ID", r.id);
        visit.field("data_point_id", "DataPointID", r.data_point_id);
        visit.field("utility_id", "UtilityID", r.utility_id);
        indicator_fields(r, visit);
    }

    // Fills the record from one row read with `database_id` in force: converts
    // the attributes, reports unknown ones, sets `link`. Always returns true.
    bool from_xml(std::string_view name, const XmlAttributes& attributes, uint32_t database_id);

    // A deep copy.
    OperationIndicatorGroup clone() const { return *this; }

    // Appends the one-line text form.
    void fmt(std::string& out) const;
    std::string to_string() const { return text_form_of(*this); }

    // The value of an indicator code, compared lower-cased and trimmed; none
    // for any text that is not one of INDICATORS.
    std::optional<double> get_indicator(std::string_view indicator_id) const;
};

}  // namespace verdane
