// Stage records: a "Stages" row, its text form, its indicator lookup, and the indicator codes.

#include "datamodel_stage.h"

#include "fault.h"

namespace verdane {

bool Stage::from_xml(std::string_view, const XmlAttributes&, uint32_t) {
    fault("Stage reading is not built yet");
}

void Stage::fmt(std::string&) const {
    fault("Stage text form is not built yet");
}

std::string Stage::to_string() const {
    std::string out;
    fmt(out);
    return out;
}

std::optional<double> Stage::get_indicator(std::string_view) const {
    fault("Stage indicator lookup is not built yet");
}

}  // namespace verdane
