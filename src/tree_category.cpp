// Category nodes: one category of the reference database and its elements.

#include "tree_category.h"

#include "fault.h"
#include "tree_calculation_walk.h"
#include "tree_output.h"

namespace verdane {

// Building the tree and summing the results.

void CategoryNode::calculate_hierarchy_sums() {
    sum_children(children, results);
}

// Calculation.

ErrorResult CategoryNode::calculate(const Building& bld) {
    return calculate_children(children, bld);
}

// Text dump and XML export.

void CategoryNode::print(int32_t level, bool recursive) const {
    record_node_print(*this, level, recursive);
}

void CategoryNode::node_to_xml(XmlEventWriter& writer) const {
    record_node_to_xml(writer, *this);
}

}  // namespace verdane
