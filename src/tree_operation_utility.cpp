// Operation utility nodes: the electricity or heat-supply utility of an
// operation, its data points, and the calculation of stage "b6".

#include "tree_operation_utility.h"

#include "fault.h"
#include "number_text.h"
#include "tree.h"
#include "tree_output.h"
#include "xml_writer.h"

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

void OperationUtilityNode::print(int32_t level, bool recursive) const {
    common_print(level, recursive, datamodel.to_string());
    std::string amount_line = "<Amount=\"";
    append_display_f64(amount_line, amount);
    amount_line += "\">";
    common_print(level, recursive, std::move(amount_line));
    children_print(children, level, recursive);
}

// The data points are not exported: only the record and the results.
void OperationUtilityNode::node_to_xml(XmlEventWriter& writer) const {
    xml_start_strict(writer, NODE_NAME,
                     {xml_display("calc_usage_multiplier", calc_usage_multiplier)});
    datamodel.node_to_xml(writer, "Datamodel");
    results.node_to_xml(writer);
    xml_end_strict(writer, NODE_NAME);
}

}  // namespace verdane
