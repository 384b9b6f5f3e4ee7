// The yearly values of one indicator, with the total under FINAL_YEAR.

#include "tree_result_indicator.h"

#include "fault.h"

namespace verdane {

void TreeResultIndicator::calculate_time_sum() {
    fault("TreeResultIndicator::calculate_time_sum is not built yet");
}

void TreeResultIndicator::add_other_indicator(const TreeResultIndicator&) {
    fault("TreeResultIndicator::add_other_indicator is not built yet");
}

TreeResultIndicator TreeResultIndicator::clone() const {
    fault("TreeResultIndicator::clone is not built yet");
}

void TreeResultIndicator::node_to_xml(XmlEventWriter&) const {
    fault("TreeResultIndicator::node_to_xml is not built yet");
}

}  // namespace verdane
