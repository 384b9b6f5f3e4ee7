// Stage records: a "Stages" row, its text form and its indicator lookup.

#include "datamodel_stage.h"

#include "record_fields.h"
#include "text_form.h"

namespace verdane {

// Reads a stage row into a record, prints it as one line of text, looks up an indicator by code
// and writes the record as XML. Attributes the field table doesn't know are logged as warnings.
// Printing and lookup reach the indicators through INDICATOR_FIELDS, whose order has to agree with
// INDICATORS and INDICATOR_ATTRIBUTES. The link takes the id, so it is set after the fields are
// read.
bool Stage::from_xml(std::string_view, const XmlAttributes& attributes, uint32_t database_id) {
    read_fields(*this, attributes, [](const XmlAttribute& attribute) {
        skip_to_log(LogLevel::Warning, "verdane::datamodel_stage", attribute);
    });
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
        // One index walks names and fields together. With 11 indicators, i = 9 gives 10 < 11 and a
        // comma, i = 10 gives 11 < 11 and none.
        form.f64(INDICATOR_ATTRIBUTES[i], this->*INDICATOR_FIELDS[i], i + 1 < INDICATORS.size());
    }
    form.close();
}

std::optional<double> Stage::get_indicator(std::string_view indicator_id) const {
    const auto index = indicator_index(indicator_id);
    if (!index) {
        return std::nullopt;
    }
    // The index picks a member pointer, so 0 reads gwp and 10 reads ser.
    return this->*INDICATOR_FIELDS[*index];
}

// XML export.

void Stage::node_to_xml(XmlEventWriter& writer, std::string_view node_name) const {
    record_to_xml(writer, node_name, *this, OwnLinkForm::CombinedId);
}

}  // namespace verdane
