// Building nodes: one building with its operation branch and element branch.

#include "tree_building.h"

#include "fault.h"
#include "tree_output.h"
#include "xml_writer.h"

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

void BuildingNode::print(int32_t level, bool recursive) const {
    common_print(level, recursive, datamodel.to_string());
    if (recursive) {
        const int32_t next = child_level(level);
        operation_child.print(next, true);
        all_elements_child.print(next, true);
    }
}

void BuildingNode::node_to_xml(XmlEventWriter& writer) const {
    xml_start_strict(writer, NODE_NAME);
    datamodel.node_to_xml(writer, "Datamodel");
    results.node_to_xml(writer);
    operation_child.node_to_xml(writer);
    all_elements_child.node_to_xml(writer);
    xml_end_strict(writer, NODE_NAME);
}

}  // namespace verdane
