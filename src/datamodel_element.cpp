// Element records: an "Elements" row (with the rule on "None"), its link and its text form.

#include "datamodel_element.h"

#include "record_fields.h"
#include "text_form.h"

namespace verdane {

bool Element::from_xml(std::string_view, const XmlAttributes& attributes, uint32_t database_id) {
    read_fields(*this, attributes, [](const XmlAttribute& attribute) {
        skip_to_log(LogLevel::Debug, "verdane::datamodel_element", attribute);
    });
    // "None" marks an element without construction: the row is dropped
    // silently. Only that exact text does so; every conversion above has
    // already run, so a bad value in a dropped row still faults.
    if (construction_link == "None") {
        return false;
    }
    link = Link(database_id, id);
    parsed_construction_link = Link::parse(construction_link, database_id);
    return true;
}

void Element::fmt(std::string& out) const {
    TextForm form(out, "Element");
    form.u32("ID", id, true);
    form.u32("BuildingID", building_id, true);
    form.text("ConstructionLink", construction_link, true);
    form.u32("SourceID", source_id, true);
    form.flag("Enabled", enabled, true);
    form.text("Name", name, true);
    form.f64("Amount", amount, true);
    form.i32("Order", order, true);
    form.text("Comment", comment, false);
    form.close();
}

// XML export.

void Element::node_to_xml(XmlEventWriter& writer, std::string_view node_name) const {
    record_to_xml(writer, node_name, *this, OwnLinkForm::CombinedId);
}

}  // namespace verdane
