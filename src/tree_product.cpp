// Product nodes: one product of a construction, its amounts and weights, and
// its stages.

#include "tree_product.h"

#include "fault.h"

namespace verdane {

// Building the tree and summing the results.

// Stages are leaves of the walk: they are only added. Adding results
// always succeeds.
void ProductNode::calculate_hierarchy_sums() {
    for (const StageNode& child : children) {
        results.add_other_results(child.results);
    }
}

// Calculation.

ErrorResult ProductNode::calculate(const Building&, const Element&, const Construction&) {
    fault("ProductNode::calculate is not built yet");
}

std::optional<std::size_t> ProductNode::get_stage_index(std::string_view) const {
    fault("ProductNode::get_stage_index is not built yet");
}

// Text dump and XML export.

void ProductNode::print(int32_t, bool) const {
    fault("ProductNode::print is not built yet");
}

void ProductNode::node_to_xml(XmlEventWriter&) const {
    fault("ProductNode::node_to_xml is not built yet");
}

}  // namespace verdane
