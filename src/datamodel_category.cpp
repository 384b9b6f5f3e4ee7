// Category records: a "Categories" row (optional super category, unit list) and its text form.

#include "datamodel_category.h"

#include "number_text.h"
#include "text_form.h"
#include "xml_writer.h"

namespace verdane {

bool Category::from_xml(std::string_view, const XmlAttributes& attributes, uint32_t database_id) {
    for (const XmlAttribute& attribute : attributes) {
        const std::string_view key = attribute.local_name;
        if (key == "ID") {
            id = attribute_u32(attribute, TABLE);
        } else if (key == "IsStage") {
            is_stage = attribute_flag(attribute, TABLE);
        } else if (key == "Name") {
            name = attribute.value;
        } else if (key == "Order") {
            order = attribute_i32(attribute, TABLE);
        } else if (key == "SuperCategoryID") {
            // "None" clears an id set by an earlier occurrence in the row.
            super_category_id = attribute_optional_u32(attribute, TABLE);
        } else if (key == "Units") {
            // Every occurrence appends its pieces; none replaces the list.
            append_text_list(units, attribute.value);
        } else {
            skip_to_stdout(attribute);
        }
    }
    link = Link(database_id, id);
    return true;
}

void Category::fmt(std::string& out) const {
    TextForm form(out, "Category");
    form.u32("ID", id, true);
    form.flag("IsStage", is_stage, true);
    form.text("Name", name, true);
    form.i32("Order", order, true);
    if (super_category_id) {
        form.u32("SuperCategoryID", *super_category_id, true);
    } else {
        form.text("SuperCategoryID", "None", true);
    }
    // Every unit, the last one included, is followed by a comma.
    form.open_entry("Units");
    for (const std::string& unit : units) {
        form.raw(unit);
        form.raw(",");
    }
    form.close_quote(false);
    form.close();
}

// XML export.

void Category::node_to_xml(XmlEventWriter& writer, std::string_view node_name) const {
    // An absent super category is the empty text; the units are joined by
    // one semicolon between neighbours, empty units keeping their places.
    std::string super_category;
    if (super_category_id) {
        append_decimal(super_category, *super_category_id);
    }
    std::string joined_units;
    for (std::size_t i = 0; i < units.size(); ++i) {
        if (i != 0) {
            joined_units += ';';
        }
        joined_units += units[i];
    }
    xml_empty_element_lenient(
        writer, node_name,
        {xml_link_text("link", link), xml_decimal("id", id), xml_flag("is_stage", is_stage),
         xml_text("name", name), xml_decimal("order", order),
         xml_text("super_category_id", super_category), xml_text("units", joined_units)});
}

}  // namespace verdane
