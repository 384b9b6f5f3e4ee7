// Super category nodes: one super category of the reference database and its
// categories.

#include "tree_super_category.h"

#include "fault.h"

namespace verdane {

// Building the tree and summing the results.

void SuperCategoryNode::calculate_hierarchy_sums() {
    fault("SuperCategoryNode::calculate_hierarchy_sums is not built yet");
}

// Calculation.

ErrorResult SuperCategoryNode::calculate(const Building& bld) {
    for (CategoryNode& category : children) {
        if (ErrorResult error = category.calculate(bld)) {
            return error;
        }
    }
    return std::nullopt;
}

// Text dump and XML export.

void SuperCategoryNode::print(int32_t, bool) const {
    fault("SuperCategoryNode::print is not built yet");
}

void SuperCategoryNode::node_to_xml(XmlEventWriter&) const {
    fault("SuperCategoryNode::node_to_xml is not built yet");
}

}  // namespace verdane
