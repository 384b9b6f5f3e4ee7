// Product link records: a "ProductLinks" row, its link and its text form.

#include "datamodel_product_link.h"

#include "record_fields.h"
#include "text_form.h"

namespace verdane {

bool ProductLink::from_xml(std::string_view, const XmlAttributes& attributes,
                           uint32_t database_id) {
    read_fields(*this, attributes, skip_to_stdout);
    link = Link(database_id, id);
    // A missing ProductLink leaves the text empty, which the parse refuses.
    parsed_product_link = Link::parse(product_link, database_id);
    return true;
}

void ProductLink::fmt(std::string& out) const {
    TextForm form(out, "ProductLink");
    form.u32("ID", id, true);
    form.u32("ConstructionID", construction_id, true);
    form.text("ProductLink", product_link, true);
    form.u32("Order", order, true);
    form.f64("Amount", amount, true);
    form.f64("Density", density, true);
    form.u32("Lifespan", lifespan, true);
    form.f64("Transport", transport, false);
    form.close();
}

// XML export.

void ProductLink::node_to_xml(XmlEventWriter& writer, std::string_view node_name) const {
    record_to_xml(writer, node_name, *this, OwnLinkForm::CombinedId);
}

}  // namespace verdane
