// The results of one life-cycle stage: one indicator per code.

#include "tree_result_stage.h"

#include "fault.h"

namespace verdane {

std::size_t IndicatorLess::rank(std::string_view) {
    fault("IndicatorLess::rank is not built yet");
}

void TreeResultStage::calculate_time_sum() {
    fault("TreeResultStage::calculate_time_sum is not built yet");
}

ErrorResult TreeResultStage::add_other_stage(const TreeResultStage&) {
    fault("TreeResultStage::add_other_stage is not built yet");
}

TreeResultStage TreeResultStage::clone() const {
    fault("TreeResultStage::clone is not built yet");
}

void TreeResultStage::node_to_xml(XmlEventWriter&) const {
    fault("TreeResultStage::node_to_xml is not built yet");
}

}  // namespace verdane
