// Operation data point nodes: one year of a utility's scenario, with its one
// indicator group.

#include "tree_operation_data_point.h"

#include "fault.h"

namespace verdane {

// Text dump and XML export.

void OperationDataPointNode::print(int32_t, bool) const {
    fault("OperationDataPointNode::print is not built yet");
}

void OperationDataPointNode::node_to_xml(XmlEventWriter&) const {
    fault("OperationDataPointNode::node_to_xml is not built yet");
}

}  // namespace verdane
