// Category records: a "Categories" row (optional super category, unit list) and its text form.

#include "datamodel_category.h"

#include "record_fields.h"
#include "text_form.h"

namespace verdane {

bool Category::from_xml(std::string_view, const XmlAttributes& attributes, uint32_t database_id) {
    read_fields(*this, attributes, skip_to_stdout);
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
    // The record's own link in its text form, not as its combined id.
    record_to_xml(writer, node_name, *this, OwnLinkForm::Text);
}

}  // namespace verdane
