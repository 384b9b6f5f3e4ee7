// Stage records: a "Stages" row, its text form and its indicator lookup.

#include "datamodel_stage.h"

#include "text_form.h"
#include "xml_writer.h"

namespace verdane {

static_assert(Stage::INDICATOR_FIELDS.size() == INDICATORS.size());

bool Stage::from_xml(std::string_view, const XmlAttributes& attributes, uint32_t database_id) {
    for (const XmlAttribute& attribute : attributes) {
        const std::string_view key = attribute.local_name;
        if (key == "ID") {
            id = attribute_u32(attribute, TABLE);
        } else if (key == "CategoryID") {
            category_id = attribute_u32(attribute, TABLE);
        } else if (key == "SourceID") {
            source_id = attribute_u32(attribute, TABLE);
        } else if (key == "Name") {
            name = attribute.value;
        } else if (key == "Stage") {
            stage = attribute.value;
        } else if (key == "StageUnit") {
            stage_unit = attribute.value;
        } else if (key == "IndicatorUnit") {
            indicator_unit = attribute.value;
        } else if (key == "Factor") {
            factor = attribute_f64(attribute, TABLE);
        } else if (key == "Density") {
            density = attribute_f64(attribute, TABLE);
        } else if (key == "Quantity") {
            quantity = attribute_f64(attribute, TABLE);
        } else if (key == "DefaultCLink") {
            // The two default links are kept as texts only; nothing reads them
            // as links, so any text is accepted.
            default_c_link = attribute.value;
        } else if (key == "DefaultDLink") {
            default_d_link = attribute.value;
        } else if (key == "ExternalSource") {
            external_source = attribute.value;
        } else if (key == "ExternalID") {
            external_id = attribute.value;
        } else if (key == "ExternalUrl") {
            external_url = attribute.value;
        } else if (key == "Comment") {
            comment = attribute.value;
        } else if (const auto index = indicator_attribute_index(key)) {
            this->*INDICATOR_FIELDS[*index] = attribute_f64(attribute, TABLE);
        } else {
            skip_to_log(LogLevel::Warning, "verdane::datamodel_stage", attribute);
        }
    }
    link = Link(database_id, id);
    return true;
}

void Stage::fmt(std::string& out) const {
    TextForm form(out, "Stage");
    form.u32("ID", id, true);
    form.u32("CategoryID", category_id, true);
    form.u32("SourceID", source_id, true);
    form.text("Name", name, true);
    form.text("Stage", stage, true);
    form.text("StageUnit", stage_unit, true);
    form.text("IndicatorUnit", indicator_unit, true);
    form.f64("Factor", factor, true);
    form.f64("Density", density, true);
    form.f64("Quantity", quantity, true);
    form.text("DefaultCLink", default_c_link, true);
    form.text("DefaultDLink", default_d_link, true);
    form.text("ExternalSource", external_source, true);
    form.text("ExternalID", external_id, true);
    form.text("ExternalUrl", external_url, true);
    form.text("Comment", comment, true);
    // The last indicator entry (SER) is the last of the line: no comma.
    for (size_t i = 0; i < INDICATORS.size(); ++i) {
        form.f64(INDICATOR_ATTRIBUTES[i], this->*INDICATOR_FIELDS[i], i + 1 < INDICATORS.size());
    }
    form.close();
}

std::optional<double> Stage::get_indicator(std::string_view indicator_id) const {
    const auto index = indicator_index(indicator_id);
    if (!index) {
        return std::nullopt;
    }
    return this->*INDICATOR_FIELDS[*index];
}

// XML export.

void Stage::node_to_xml(XmlEventWriter& writer, std::string_view node_name) const {
    XmlWriterAttributes attributes = {xml_combined_id("link", link),
                                      xml_decimal("id", id),
                                      xml_decimal("category_id", category_id),
                                      xml_decimal("source_id", source_id),
                                      xml_text("name", name),
                                      xml_text("stage", stage),
                                      xml_text("stage_unit", stage_unit),
                                      xml_text("indicator_unit", indicator_unit),
                                      xml_display("factor", factor),
                                      xml_display("density", density),
                                      xml_display("quantity", quantity),
                                      xml_text("default_c_link", default_c_link),
                                      xml_text("default_d_link", default_d_link),
                                      xml_text("external_source", external_source),
                                      xml_text("external_id", external_id),
                                      xml_text("external_url", external_url),
                                      xml_text("comment", comment)};
    for (std::size_t i = 0; i < INDICATORS.size(); ++i) {
        attributes.push_back(xml_display(INDICATORS[i], this->*INDICATOR_FIELDS[i]));
    }
    xml_empty_element_lenient(writer, node_name, attributes);
}

}  // namespace verdane
