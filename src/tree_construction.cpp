// Construction nodes: the construction of an element and its products.

#include "tree_construction.h"

#include "fault.h"
#include "tree_output.h"

namespace verdane {

// Building the tree and summing the results.

// Each child sums its own subtree before it is added, in list order.
// Adding results always succeeds.
void ConstructionNode::calculate_hierarchy_sums() {
    for (ProductNode& child : children) {
        child.calculate_hierarchy_sums();
        results.add_other_results(child.results);
    }
}

// Calculation.

ErrorResult ConstructionNode::calculate(const Building& bld, const Element& elm) {
    for (ProductNode& product : children) {
        if (ErrorResult error = product.calculate(bld, elm, datamodel)) {
            return error;
        }
    }
    return std::nullopt;
}

// Text dump and XML export.

void ConstructionNode::print(int32_t level, bool recursive) const {
    common_print(level, recursive, datamodel.to_string());
    children_print(children, level, recursive);
}

void ConstructionNode::node_to_xml(XmlEventWriter& writer) const {
    record_node_to_xml(writer, *this);
}

}  // namespace verdane
