// Building nodes: one building with its operation branch and element branch.

#include "tree_building.h"

#include "fault.h"

namespace verdane {

// Building the tree and summing the results.

void BuildingNode::calculate_hierarchy_sums() {
    fault("BuildingNode::calculate_hierarchy_sums is not built yet");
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
