// The element branch of a building: the reference database's super
// categories with everything below them.

#include "tree_all_elements.h"

#include "fault.h"
#include "tree_calculation_walk.h"
#include "tree_output.h"
#include "xml_writer.h"

namespace verdane {

// Building the tree and summing the results.

void AllElementsNode::calculate_hierarchy_sums() {
    sum_children(children, results);
}

// Calculation.

ErrorResult AllElementsNode::calculate(const Building& bld) {
    return calculate_children(children, bld);
}

// Text dump and XML export.

void AllElementsNode::print(int32_t level, bool recursive) const {
    common_print(level, recursive, std::string(NODE_NAME));
    children_print(children, level, recursive);
}

void AllElementsNode::node_to_xml(XmlEventWriter& writer) const {
    xml_start_strict(writer, NODE_NAME);
    results.node_to_xml(writer);
    children_to_xml(writer, children);
    xml_end_strict(writer, NODE_NAME);
}

}  // namespace verdane
