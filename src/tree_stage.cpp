// Stage nodes: one stage of a product, with the results of its own stage and
// of its replacements.

#include "tree_stage.h"

#include "fault.h"

namespace verdane {

// Calculation.

ErrorResult StageNode::calculate(const Building&, const Element&, const Construction&, const Product&, const ProductLink&, double, double) {
    fault("StageNode::calculate is not built yet");
}

// Text dump and XML export.

void StageNode::print(int32_t, bool) const {
    fault("StageNode::print is not built yet");
}

void StageNode::node_to_xml(XmlEventWriter&) const {
    fault("StageNode::node_to_xml is not built yet");
}

}  // namespace verdane
