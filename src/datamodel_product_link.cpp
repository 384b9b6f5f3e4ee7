// Product link records: a "ProductLinks" row, its link and its text form.

#include "datamodel_product_link.h"

#include "fault.h"

namespace verdane {

bool ProductLink::from_xml(std::string_view, const XmlAttributes&, uint32_t) {
    fault("ProductLink reading is not built yet");
}

void ProductLink::fmt(std::string&) const {
    fault("ProductLink text form is not built yet");
}

std::string ProductLink::to_string() const {
    std::string out;
    fmt(out);
    return out;
}

}  // namespace verdane
