// Super category nodes: one super category of the reference database and its
// categories.

#include "tree_super_category.h"

#include "fault.h"

namespace verdane {

// Building the tree and summing the results.

// Each child sums its own subtree before it is added, in list order.
// Adding results always succeeds.
void SuperCategoryNode::calculate_hierarchy_sums() {
    for (CategoryNode& child : children) {
        child.calculate_hierarchy_sums();
        results.add_other_results(child.results);
    }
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
