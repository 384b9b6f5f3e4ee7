// Element records: an "Elements" row (with the rule on "None"), its link and its text form.

#include "datamodel_element.h"

#include "fault.h"

namespace verdane {

bool Element::from_xml(std::string_view, const XmlAttributes&, uint32_t) {
    fault("Element reading is not built yet");
}

void Element::fmt(std::string&) const {
    fault("Element text form is not built yet");
}

std::string Element::to_string() const {
    std::string out;
    fmt(out);
    return out;
}

}  // namespace verdane
