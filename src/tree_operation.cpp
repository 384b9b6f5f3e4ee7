// Operation nodes: a building's operation, its scenario and its two utilities.

#include "tree_operation.h"

#include "fault.h"
#include "tree_output.h"

namespace verdane {

// Building the tree and summing the results.

// Utilities are leaves of the walk: they are only added. Adding results
// always succeeds.
void OperationNode::calculate_hierarchy_sums() {
    for (const OperationUtilityNode& child : children) {
        results.add_other_results(child.results);
    }
}

// Calculation.

void OperationNode::calculate(const Building& bld) {
    // A utility without data points only reports that it has none; the other
    // utility is still calculated and nobody is told.
    for (OperationUtilityNode& utility : children) {
        (void)utility.calculate(bld, datamodel);
    }
}

// Text dump and XML export.

void OperationNode::print(int32_t level, bool recursive) const {
    common_print(level, recursive, datamodel.to_string());
    common_print(level, recursive, scenario_model.to_string());
    children_print(children, level, recursive);
}

// The scenario is not exported: the element carries the operation record, the
// results and the utilities.
void OperationNode::node_to_xml(XmlEventWriter& writer) const {
    record_node_to_xml(writer, *this);
}

}  // namespace verdane
