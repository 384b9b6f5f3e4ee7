// Operation nodes: a building's operation, its scenario and its two utilities.

#include "tree_operation.h"

#include "fault.h"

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

void OperationNode::print(int32_t, bool) const {
    fault("OperationNode::print is not built yet");
}

void OperationNode::node_to_xml(XmlEventWriter&) const {
    fault("OperationNode::node_to_xml is not built yet");
}

}  // namespace verdane
