// Building records: a "Buildings" row and its text form.

#include "datamodel_building.h"

#include "text_form.h"
#include "xml_writer.h"

namespace verdane {

bool Building::from_xml(std::string_view, const XmlAttributes& attributes, uint32_t database_id) {
    for (const XmlAttribute& attribute : attributes) {
        const std::string_view key = attribute.local_name;
        if (key == "ID") {
            id = attribute_u32(attribute, TABLE);
        } else if (key == "OperationID") {
            operation_id = attribute_u32(attribute, TABLE);
        } else if (key == "SourceID") {
            source_id = attribute_u32(attribute, TABLE);
        } else if (key == "Name") {
            name = attribute.value;
        } else if (key == "Address") {
            address = attribute.value;
        } else if (key == "Owner") {
            owner = attribute.value;
        } else if (key == "Type") {
            typefield = attribute.value;
        } else if (key == "FloorArea") {
            floor_area = attribute_f64(attribute, TABLE);
        } else if (key == "GrossArea") {
            gross_area = attribute_f64(attribute, TABLE);
        } else if (key == "BuildingLifeSpan") {
            building_lifespan = attribute_u32(attribute, TABLE);
        } else if (key == "InitialYear") {
            initial_year = attribute_u32(attribute, TABLE);
        } else if (key == "CalculationTimeSpan") {
            calculation_timespan = attribute_u32(attribute, TABLE);
        } else if (key == "Description") {
            description = attribute.value;
        } else if (key == "ReportPurpose") {
            report_purpose = attribute.value;
        } else if (key == "ReportBuildingElements") {
            report_building_elements = attribute.value;
        } else {
            skip_to_stdout(attribute);
        }
    }
    link = Link(database_id, id);
    return true;
}

void Building::fmt(std::string& out) const {
    TextForm form(out, "Building");
    form.u32("ID", id, true);
    form.u32("OperationID", operation_id, true);
    form.u32("SourceID", source_id, true);
    form.text("Name", name, true);
    form.text("Address", address, true);
    form.text("Owner", owner, true);
    form.text("Type", typefield, true);
    form.f64("FloorArea", floor_area, true);
    form.f64("GrossArea", gross_area, true);
    form.u32("BuildingLifeSpan", building_lifespan, true);
    form.u32("InitialYear", initial_year, true);
    form.u32("CalculationTimeSpan", calculation_timespan, true);
    form.text("Description", description, true);
    form.text("ReportPurpose", report_purpose, true);
    form.text("ReportBuildingElements", report_building_elements, true);
    form.close();
}

// XML export.

void Building::node_to_xml(XmlEventWriter& writer, std::string_view node_name) const {
    xml_empty_element_lenient(
        writer, node_name,
        {xml_combined_id("link", link), xml_decimal("id", id),
         xml_decimal("operation_id", operation_id), xml_decimal("source_id", source_id),
         xml_text("name", name), xml_text("address", address), xml_text("owner", owner),
         xml_text("type", typefield), xml_display("floor_area", floor_area),
         xml_display("gross_area", gross_area), xml_decimal("building_lifespan", building_lifespan),
         xml_decimal("initial_year", initial_year),
         xml_decimal("calculation_timespan", calculation_timespan),
         xml_text("description", description), xml_text("report_purpose", report_purpose),
         xml_text("report_building_elements", report_building_elements)});
}

}  // namespace verdane
