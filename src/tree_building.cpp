// Building nodes: one building with its operation branch and element branch.

#include "tree_building.h"

#include "fault.h"

namespace verdane {

// Building the tree and summing the results.

// The operation branch first, then the element branch, each summed in
// itself before it is added. Adding results always succeeds.
void BuildingNode::calculate_hierarchy_sums() {
    operation_child.calculate_hierarchy_sums();
    results.add_other_results(operation_child.results);
    all_elements_child.calculate_hierarchy_sums();
    results.add_other_results(all_elements_child.results);
}

// Calculation.

ErrorResult BuildingNode::calculate() {
    operation_child.calculate(datamodel);
    return all_elements_child.calculate(datamodel);
}

// Text dump and XML export.

void BuildingNode::print(int32_t, bool) const {
    fault("BuildingNode::print is not built yet");
}

void BuildingNode::node_to_xml(XmlEventWriter&) const {
    fault("BuildingNode::node_to_xml is not built yet");
}

}  // namespace verdane
