// Stage nodes: one stage of a product, with the results of its own stage and
// of its replacements.

#include "tree_stage.h"

#include "fault.h"
#include "tree.h"
#include "tree_output.h"
#include "xml_writer.h"

namespace verdane {

// Calculation.

ErrorResult StageNode::calculate(const Building&, const Element&, const Construction&, const Product&, const ProductLink&, double, double) {
    fault("StageNode::calculate is not built yet");
}

// Text dump and XML export.

void StageNode::print(int32_t level, bool recursive) const {
    common_print(level, recursive, datamodel.to_string());
    common_print(level, recursive, linkmodel.to_string());
}

// Unlike a product's, the stage's node attribute keeps the "calc_" prefix.
void StageNode::node_to_xml(XmlEventWriter& writer) const {
    xml_start_strict(writer, NODE_NAME, {xml_decimal("calc_replacements", calc_replacements)});
    datamodel.node_to_xml(writer, "Datamodel");
    linkmodel.node_to_xml(writer, "Linkmodel");
    results.node_to_xml(writer);
    xml_end_strict(writer, NODE_NAME);
}

}  // namespace verdane
