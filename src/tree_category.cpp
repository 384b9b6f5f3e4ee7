// Category nodes: one category of the reference database and its elements.

#include "tree_category.h"

#include "fault.h"

namespace verdane {

// Building the tree and summing the results.

// Each child sums its own subtree before it is added, in list order.
// Adding results always succeeds.
void CategoryNode::calculate_hierarchy_sums() {
    for (ElementNode& child : children) {
        child.calculate_hierarchy_sums();
        results.add_other_results(child.results);
    }
}

// Calculation.

ErrorResult CategoryNode::calculate(const Building& bld) {
    for (ElementNode& element : children) {
        if (ErrorResult error = element.calculate(bld)) {
            return error;
        }
    }
    return std::nullopt;
}

// Text dump and XML export.

void CategoryNode::print(int32_t, bool) const {
    fault("CategoryNode::print is not built yet");
}

void CategoryNode::node_to_xml(XmlEventWriter&) const {
    fault("CategoryNode::node_to_xml is not built yet");
}

}  // namespace verdane
