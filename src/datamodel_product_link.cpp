// Product link records: a "ProductLinks" row, its link and its text form.

#include "datamodel_product_link.h"

#include "text_form.h"
#include "xml_writer.h"

namespace verdane {

bool ProductLink::from_xml(std::string_view, const XmlAttributes& attributes,
                           uint32_t database_id) {
    for (const XmlAttribute& attribute : attributes) {
        const std::string_view key = attribute.local_name;
        if (key == "ID") {
            id = attribute_u32(attribute, TABLE);
        } else if (key == "ConstructionID") {
            construction_id = attribute_u32(attribute, TABLE);
        } else if (key == "ProductLink") {
            product_link = attribute.value;
        } else if (key == "Order") {
            order = attribute_u32(attribute, TABLE);
        } else if (key == "Amount") {
            amount = attribute_f64(attribute, TABLE);
        } else if (key == "Density") {
            density = attribute_f64(attribute, TABLE);
        } else if (key == "Lifespan") {
            lifespan = attribute_u32(attribute, TABLE);
        } else if (key == "Transport") {
            transport = attribute_f64(attribute, TABLE);
        } else {
            skip_to_stdout(attribute);
        }
    }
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
    xml_empty_element_lenient(
        writer, node_name,
        {xml_combined_id("link", link), xml_decimal("id", id),
         xml_decimal("construction_id", construction_id), xml_text("product_link", product_link),
         xml_decimal("order", order), xml_display("amount", amount),
         xml_display("density", density), xml_decimal("lifespan", lifespan),
         xml_display("transport", transport)});
}

}  // namespace verdane
