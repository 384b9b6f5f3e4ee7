#pragma once
// Product link records: a "ProductLinks" row, its link and its text form.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "attribute.h"
#include "link.h"
#include "text_form.h"

namespace verdane {

class XmlEventWriter;

struct ProductLink {
    static constexpr std::string_view TABLE = "ProductLinks";

    Link link;
    uint32_t id = 0;
    uint32_t construction_id = 0;
    std::string product_link;
    uint32_t order = 0;
    double amount = 0.0;
    double density = 0.0;
    uint32_t lifespan = 0;
    double transport = 0.0;
    Link parsed_product_link;

    // The field table (see record_fields.h).
    template <class Self, class Visit>
    static void fields(Self& r, Visit& visit) {
        visit.own_link("link", r.link);
        visit.field("id", "ID", r.id);
        visit.field("construction_id", "ConstructionID", r.construction_id);
        visit.field("product_link", "ProductLink", r.product_link);
        visit.field("order", "Order", r.order);
        visit.field("amount", "Amount", r.amount);
        visit.field("density", "Density", r.density);
        visit.field("lifespan", "Lifespan", r.lifespan);
        visit.field("transport", "Transport", r.transport);
        visit.parsed_link("parsed_product_link", r.parsed_product_link);
    }

    // Fills the record from one row read with `database_id` in force: converts
    // the attributes, reports unknown ones, sets `link` and parses the link texts. Always returns
    // true.
    bool from_xml(std::string_view name, const XmlAttributes& attributes, uint32_t database_id);

    // A deep copy.
    ProductLink clone() const { return *this; }

    // Appends the one-line text form.
    void fmt(std::string& out) const;
    std::string to_string() const { return text_form_of(*this); }

    // Writes one element without content named `node_name`, one attribute
    // per field; failures of the writer are dropped.
    void node_to_xml(XmlEventWriter& writer, std::string_view node_name) const;
};

}  // namespace verdane
