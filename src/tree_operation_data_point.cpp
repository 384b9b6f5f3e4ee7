// Operation data point nodes: one year of a utility's scenario, with its one
// indicator group.

#include "tree_operation_data_point.h"

#include "fault.h"
#include "tree_output.h"
#include "xml_writer.h"

namespace verdane {

// Text dump and XML export.

void OperationDataPointNode::print(int32_t level, bool recursive) const {
    record_node_print(*this, level, recursive);
}

// The data point branch carries nothing of its records, and every failure of
// the writer is dropped here, unlike on every other node element.
void OperationDataPointNode::node_to_xml(XmlEventWriter& writer) const {
    (void)writer.start_element(NODE_NAME, {});
    children_to_xml(writer, children);
    (void)writer.end_element();
}

}  // namespace verdane
