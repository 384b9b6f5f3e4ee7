// Category nodes: one category of the reference database and its elements.

#include "tree_category.h"

#include "fault.h"
#include "tree_output.h"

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

void CategoryNode::print(int32_t level, bool recursive) const {
    common_print(level, recursive, datamodel.to_string());
    children_print(children, level, recursive);
}

void CategoryNode::node_to_xml(XmlEventWriter& writer) const {
    record_node_to_xml(writer, *this);
}

}  // namespace verdane
