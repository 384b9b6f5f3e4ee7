// Operation indicator group nodes: the indicator values of one data point for
// one utility.

#include "tree_operation_indicator_group.h"

#include "fault.h"
#include "tree_output.h"
#include "xml_writer.h"

namespace verdane {

// Text dump and XML export.

void OperationIndicatorGroupNode::print(int32_t level, bool recursive) const {
    common_print(level, recursive, datamodel.to_string());
}

// An empty element without attributes; failures of the writer are dropped.
void OperationIndicatorGroupNode::node_to_xml(XmlEventWriter& writer) const {
    xml_empty_element_lenient(writer, NODE_NAME);
}

}  // namespace verdane
