// Operation utility nodes: the electricity or heat-supply utility of an
// operation, its data points, and the calculation of stage "b6".

#include "tree_operation_utility.h"

#include "fault.h"

namespace verdane {

// Calculation.

ErrorResult OperationUtilityNode::calculate(const Building&, const Operation&) {
    fault("OperationUtilityNode::calculate is not built yet");
}

void OperationUtilityNode::calculate_at_data_point(const Building&, const Operation&, const OperationDataPointNode&, uint32_t, double, TreeResultStage&) const {
    fault("OperationUtilityNode::calculate_at_data_point is not built yet");
}

void OperationUtilityNode::calculate_between_data_points(const Building&, const Operation&, const OperationDataPointNode&, const OperationDataPointNode&, uint32_t, double, TreeResultStage&) const {
    fault("OperationUtilityNode::calculate_between_data_points is not built yet");
}

void OperationUtilityNode::calculate_insert_result(std::string_view, uint32_t, double, TreeResultStage&) const {
    fault("OperationUtilityNode::calculate_insert_result is not built yet");
}

// Text dump and XML export.

void OperationUtilityNode::print(int32_t, bool) const {
    fault("OperationUtilityNode::print is not built yet");
}

void OperationUtilityNode::node_to_xml(XmlEventWriter&) const {
    fault("OperationUtilityNode::node_to_xml is not built yet");
}

}  // namespace verdane
