// The calculation tree: the root, the interface every node offers, the
// builder that turns the record store into the tree, and the dump's line
// printer.

#include "tree.h"

#include <algorithm>
#include <cstddef>

#include "console.h"
#include "fault.h"
#include "number_text.h"
#include "tree_output.h"
#include "xml_writer.h"

namespace verdane {

// Building the tree and summing the results.

void RootNode::from_parser(Parser) {
    fault("RootNode::from_parser is not built yet");
}

void RootNode::handle_utility_branch(OperationUtilityNode&, const Parser&, uint64_t) {
    fault("RootNode::handle_utility_branch is not built yet");
}

// Text dump and XML export.

void RootNode::print(int32_t level, bool recursive) const {
    common_print(level, recursive, std::string(NODE_NAME));
    children_print(children, level, recursive);
}

void RootNode::node_to_xml(XmlEventWriter& writer) const {
    xml_start_strict(writer, NODE_NAME);
    children_to_xml(writer, children);
    xml_end_strict(writer, NODE_NAME);
}

void common_print(int32_t level, bool recursive, std::string line) {
    std::string out;
    if (recursive) {
        // A negative level is outside the caller's contract; it keeps its
        // number in the brackets but counts as 0 for the blanks, so no
        // negative length ever reaches the string.
        const std::size_t blanks = 2 * static_cast<std::size_t>(std::max(level, 0));
        out += '[';
        append_decimal(out, level);
        out += ']';
        out.append(blanks, ' ');
    }
    out += line;
    out += '\n';
    // One write per line, so that lines of dumps running at once never mix.
    write_stdout(out);
}

}  // namespace verdane
