// The results of one tree node: stages, indicators and years, and two weights.

#include "tree_results.h"

#include "fault.h"

namespace verdane {

void TreeResults::calculate_time_sum() {
    fault("TreeResults::calculate_time_sum is not built yet");
}

ErrorResult TreeResults::calculate_stage_sums() {
    fault("TreeResults::calculate_stage_sums is not built yet");
}

ErrorResult TreeResults::calculate_b4_stage_sum() {
    fault("TreeResults::calculate_b4_stage_sum is not built yet");
}

ErrorResult TreeResults::calculate_final_stage_sum() {
    fault("TreeResults::calculate_final_stage_sum is not built yet");
}

ErrorResult TreeResults::add_other_results(const TreeResults&) {
    fault("TreeResults::add_other_results is not built yet");
}

void TreeResults::node_to_xml(XmlEventWriter&) const {
    fault("TreeResults::node_to_xml is not built yet");
}

}  // namespace verdane
