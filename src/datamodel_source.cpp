// Source records: a "Sources" row and its text form.

#include "datamodel_source.h"

#include "fault.h"

namespace verdane {

bool Source::from_xml(std::string_view, const XmlAttributes&, uint32_t) {
    fault("Source reading is not built yet");
}

void Source::fmt(std::string&) const {
    fault("Source text form is not built yet");
}

std::string Source::to_string() const {
    std::string out;
    fmt(out);
    return out;
}

}  // namespace verdane
