// Element nodes: one enabled element and its construction.

#include "tree_element.h"

#include "fault.h"
#include "tree_output.h"

namespace verdane {

// Building the tree and summing the results.

// Each child sums its own subtree before it is added, in list order.
// Adding results always succeeds.
void ElementNode::calculate_hierarchy_sums() {
    for (ConstructionNode& child : children) {
        child.calculate_hierarchy_sums();
        results.add_other_results(child.results);
    }
}

// Calculation.

ErrorResult ElementNode::calculate(const Building& bld) {
    // An element without its construction has nothing to calculate.
    for (ConstructionNode& construction : children) {
        if (ErrorResult error = construction.calculate(bld, datamodel)) {
            return error;
        }
    }
    return std::nullopt;
}

// Text dump and XML export.

void ElementNode::print(int32_t level, bool recursive) const {
    common_print(level, recursive, datamodel.to_string());
    children_print(children, level, recursive);
}

void ElementNode::node_to_xml(XmlEventWriter& writer) const {
    record_node_to_xml(writer, *this);
}

}  // namespace verdane
