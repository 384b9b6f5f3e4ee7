// The results of one life-cycle stage: one indicator per code.

#include "tree_result_stage.h"

#include "datamodel_stage.h"
#include "fault.h"

namespace verdane {

std::size_t IndicatorLess::rank(std::string_view code) {
    for (std::size_t index = 0; index < INDICATORS.size(); ++index) {
        if (INDICATORS[index] == code) {
            return index;
        }
    }
    return INDICATORS.size();
}

void TreeResultStage::calculate_time_sum() {
    for (auto& entry : indicators) {
        entry.value.calculate_time_sum();
    }
}

ErrorResult TreeResultStage::add_other_stage(const TreeResultStage& other_stage) {
    for (const auto& [code, other] : other_stage.indicators) {
        if (TreeResultIndicator* existing = indicators.find(code)) {
            existing->add_other_indicator(other);
        } else {
            indicators.insert_or_assign(code, other.clone());
        }
    }
    return std::nullopt;
}

// Every field is held by value, so the member-wise copy is already deep.
TreeResultStage TreeResultStage::clone() const {
    return *this;
}

void TreeResultStage::node_to_xml(XmlEventWriter&) const {
    fault("TreeResultStage::node_to_xml is not built yet");
}

}  // namespace verdane
