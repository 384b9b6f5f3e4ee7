// Product records: a "Products" row and its text form.

#include "datamodel_product.h"

#include "fault.h"

namespace verdane {

bool Product::from_xml(std::string_view, const XmlAttributes&, uint32_t) {
    fault("Product reading is not built yet");
}

void Product::fmt(std::string&) const {
    fault("Product text form is not built yet");
}

std::string Product::to_string() const {
    std::string out;
    fmt(out);
    return out;
}

}  // namespace verdane
