// The element branch of a building: the reference database's super
// categories with everything below them.

#include "tree_all_elements.h"

#include "fault.h"
#include "tree_output.h"
#include "xml_writer.h"

namespace verdane {

// Building the tree and summing the results.

// Each child sums its own subtree before it is added, in list order.
// Adding results always succeeds.
void AllElementsNode::calculate_hierarchy_sums() {
    for (SuperCategoryNode& child : children) {
        child.calculate_hierarchy_sums();
        results.add_other_results(child.results);
    }
}

// Calculation.

ErrorResult AllElementsNode::calculate(const Building& bld) {
    for (SuperCategoryNode& super_category : children) {
        if (ErrorResult error = super_category.calculate(bld)) {
            return error;
        }
    }
    return std::nullopt;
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
