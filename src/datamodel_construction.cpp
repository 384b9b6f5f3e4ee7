// Construction records: a "Constructions" row and its text form.

#include "datamodel_construction.h"

#include "fault.h"

namespace verdane {

bool Construction::from_xml(std::string_view, const XmlAttributes&, uint32_t) {
    fault("Construction reading is not built yet");
}

void Construction::fmt(std::string&) const {
    fault("Construction text form is not built yet");
}

std::string Construction::to_string() const {
    std::string out;
    fmt(out);
    return out;
}

}  // namespace verdane
