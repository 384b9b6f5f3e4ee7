// Operation indicator group nodes: the indicator values of one data point for
// one utility.

#include "tree_operation_indicator_group.h"

#include "fault.h"

namespace verdane {

// Text dump and XML export.

void OperationIndicatorGroupNode::print(int32_t, bool) const {
    fault("OperationIndicatorGroupNode::print is not built yet");
}

void OperationIndicatorGroupNode::node_to_xml(XmlEventWriter&) const {
    fault("OperationIndicatorGroupNode::node_to_xml is not built yet");
}

}  // namespace verdane
