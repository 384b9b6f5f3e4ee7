// Construction nodes: the construction of an element and its products.

#include "tree_construction.h"

#include "fault.h"
#include "tree_calculation_walk.h"
#include "tree_output.h"

namespace verdane {

// Building the tree and summing the results.

void ConstructionNode::calculate_hierarchy_sums() {
    sum_children(children, results);
}

// Calculation.

ErrorResult ConstructionNode::calculate(const Building& bld, const Element& elm) {
    return calculate_children(children, bld, elm, datamodel);
}

// Text dump and XML export.

void ConstructionNode::print(int32_t level, bool recursive) const {
    record_node_print(*this, level, recursive);
}

void ConstructionNode::node_to_xml(XmlEventWriter& writer) const {
    record_node_to_xml(writer, *this);
}

}  // namespace verdane
