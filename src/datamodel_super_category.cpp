// Super category records: a "SuperCategories" row and its text form.

#include "datamodel_super_category.h"

#include "fault.h"

namespace verdane {

bool SuperCategory::from_xml(std::string_view, const XmlAttributes&, uint32_t) {
    fault("SuperCategory reading is not built yet");
}

void SuperCategory::fmt(std::string&) const {
    fault("SuperCategory text form is not built yet");
}

std::string SuperCategory::to_string() const {
    std::string out;
    fmt(out);
    return out;
}

}  // namespace verdane
