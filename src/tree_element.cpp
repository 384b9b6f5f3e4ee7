// Element nodes: one enabled element and its construction.

#include "tree_element.h"

#include "fault.h"
#include "tree_calculation_walk.h"
#include "tree_output.h"

namespace verdane {

// Building the tree and summing the results.

void ElementNode::calculate_hierarchy_sums() {
    sum_children(children, results);
}

// Calculation.

ErrorResult ElementNode::calculate(const Building& bld) {
    // An element without its construction has nothing to calculate.
    return calculate_children(children, bld, datamodel);
}

// Text dump and XML export.

void ElementNode::print(int32_t level, bool recursive) const {
    record_node_print(*this, level, recursive);
}

void ElementNode::node_to_xml(XmlEventWriter& writer) const {
    record_node_to_xml(writer, *this);
}

}  // namespace verdane
