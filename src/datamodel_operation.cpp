// Operation records: an "Operations" row with its two links, and its text form.

#include "datamodel_operation.h"

#include "fault.h"

namespace verdane {

bool Operation::from_xml(std::string_view, const XmlAttributes&, uint32_t) {
    fault("Operation reading is not built yet");
}

void Operation::fmt(std::string&) const {
    fault("Operation text form is not built yet");
}

std::string Operation::to_string() const {
    std::string out;
    fmt(out);
    return out;
}

}  // namespace verdane
