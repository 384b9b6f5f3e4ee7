#pragma once
// Stage records: a "Stages" row, its text form and its indicator lookup.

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

class XmlEventWriter;

struct Stage {
    static constexpr std::string_view TABLE = "Stages";

    Link link;
    uint32_t id = 0;
    uint32_t category_id = 0;
    uint32_t source_id = 0;
    std::string name;
    std::string stage;
    std::string stage_unit;
    std::string indicator_unit;
    double factor = 0.0;
    double density = 0.0;
    double quantity = 0.0;
    std::string default_c_link;
    std::string default_d_link;
    std::string external_source;
    std::string external_id;
    std::string external_url;
    std::string comment;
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
    static constexpr std::array<double Stage::*, 11> INDICATOR_FIELDS = {
        &Stage::gwp,  &Stage::odp,  &Stage::pocp, &Stage::ap,   &Stage::ep, &Stage::adpe,
        &Stage::adpf, &Stage::penr, &Stage::per,  &Stage::senr, &Stage::ser};

    // The field table (see record_fields.h).
    template <class Self, class Visit>
    static void fields(Self& r, Visit& visit) {
        visit.own_link("link", r.link);
        visit.field("id", "ID", r.id);
        visit.field("category_id", "CategoryID", r.category_id);
        visit.field("source_id", "SourceID", r.source_id);
        visit.field("name", "Name", r.name);
        visit.field("stage", "Stage", r.stage);
        visit.field("stage_unit", "StageUnit", r.stage_unit);
        visit.field("indicator_unit", "IndicatorUnit", r.indicator_unit);
        visit.field("factor", "Factor", r.factor);
        visit.field("density", "Density", r.density);
        visit.field("quantity", "Quantity", r.quantity);
        // The two default links are kept as texts only; nothing reads them as
        // links, so any text is accepted.
        visit.field("default_c_link", "DefaultCLink", r.default_c_link);
        visit.field("default_d_link", "DefaultDLink", r.default_d_link);
        visit.field("external_source", "ExternalSource", r.external_source);
        visit.field("external_id", "ExternalID", r.external_id);
        visit.field("external_url", "ExternalUrl", r.external_url);
        visit.field("comment", "Comment", r.comment);
        indicator_fields(r, visit);
    }

    // Fills the record from one row read with `database_id` in force: converts
    // the attributes, reports unknown ones, sets `link`. Always returns true.
    bool from_xml(std::string_view name, const XmlAttributes& attributes, uint32_t database_id);

    // A deep copy.
    Stage clone() const { return *this; }

    // Appends the one-line text form.
    void fmt(std::string& out) const;
    std::string to_string() const { return text_form_of(*this); }

    // The value of an indicator code, compared lower-cased and trimmed; none
    // for any text that is not one of INDICATORS.
    std::optional<double> get_indicator(std::string_view indicator_id) const;

    // Writes one element without content named `node_name`, one attribute
    // per field; failures of the writer are dropped.
    void node_to_xml(XmlEventWriter& writer, std::string_view node_name) const;
};

}  // namespace verdane
