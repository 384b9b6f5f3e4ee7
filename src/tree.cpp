// The calculation tree: the root, the interface every node offers, the
// builder that turns the record store into the tree, and the dump's line
// printer.

#include "tree.h"

#include "fault.h"

namespace verdane {

// Building the tree and summing the results.

void RootNode::from_parser(Parser) {
    fault("RootNode::from_parser is not built yet");
}

void RootNode::handle_utility_branch(OperationUtilityNode&, const Parser&, uint64_t) {
    fault("RootNode::handle_utility_branch is not built yet");
}

// Text dump and XML export.

void RootNode::print(int32_t, bool) const {
    fault("RootNode::print is not built yet");
}

void RootNode::node_to_xml(XmlEventWriter&) const {
    fault("RootNode::node_to_xml is not built yet");
}

void common_print(int32_t, bool, std::string) {
    fault("common_print is not built yet");
}

}  // namespace verdane
