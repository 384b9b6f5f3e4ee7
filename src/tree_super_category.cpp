// Super category nodes: one super category of the reference database and its
// categories.

#include "tree_super_category.h"

#include "fault.h"
#include "tree_calculation_walk.h"
#include "tree_output.h"

namespace verdane {

// Building the tree and summing the results.

void SuperCategoryNode::calculate_hierarchy_sums() {
    sum_children(children, results);
}

// Calculation.

ErrorResult SuperCategoryNode::calculate(const Building& bld) {
    return calculate_children(children, bld);
}

// Text dump and XML export.

void SuperCategoryNode::print(int32_t level, bool recursive) const {
    record_node_print(*this, level, recursive);
}

void SuperCategoryNode::node_to_xml(XmlEventWriter& writer) const {
    record_node_to_xml(writer, *this);
}

}  // namespace verdane
