// Product nodes: one product of a construction, its amounts and weights, and
// its stages.

#include "tree_product.h"

#include "fault.h"
#include "tree.h"
#include "tree_output.h"
#include "xml_writer.h"

namespace verdane {

// Building the tree and summing the results.

void ProductNode::calculate_hierarchy_sums() {
    fault("ProductNode::calculate_hierarchy_sums is not built yet");
}

// Calculation.

ErrorResult ProductNode::calculate(const Building&, const Element&, const Construction&) {
    fault("ProductNode::calculate is not built yet");
}

std::optional<std::size_t> ProductNode::get_stage_index(std::string_view) const {
    fault("ProductNode::get_stage_index is not built yet");
}

// Text dump and XML export.

void ProductNode::print(int32_t level, bool recursive) const {
    common_print(level, recursive, datamodel.to_string());
    common_print(level, recursive, linkmodel.to_string());
    children_print(children, level, recursive);
}

// The node attributes drop the "calc_" prefix of their fields.
void ProductNode::node_to_xml(XmlEventWriter& writer) const {
    xml_start_strict(
        writer, NODE_NAME,
        {xml_display("stage_amount", calc_stage_amount),
         xml_display("indicator_amount_a1_3", calc_indicator_amount_a1_3),
         xml_display("weight", calc_weight), xml_decimal("replacements", calc_replacements)});
    datamodel.node_to_xml(writer, "Datamodel");
    linkmodel.node_to_xml(writer, "Linkmodel");
    results.node_to_xml(writer);
    children_to_xml(writer, children);
    xml_end_strict(writer, NODE_NAME);
}

}  // namespace verdane
