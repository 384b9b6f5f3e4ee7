// Category records: a "Categories" row (optional super category, unit list) and its text form.

#include "datamodel_category.h"

#include "fault.h"

namespace verdane {

bool Category::from_xml(std::string_view, const XmlAttributes&, uint32_t) {
    fault("Category reading is not built yet");
}

void Category::fmt(std::string&) const {
    fault("Category text form is not built yet");
}

std::string Category::to_string() const {
    std::string out;
    fmt(out);
    return out;
}

}  // namespace verdane
