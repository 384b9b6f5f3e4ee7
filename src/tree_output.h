#pragma once
// The dump's line printer and the walks over a node's children that the text
// dump and the XML export of every node type share.

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "fault.h"
#include "xml_writer.h"

namespace verdane {

// Writes one dump line to standard output: when `recursive` is set, the prefix
// "[level]" and twice `level` blanks, then the line and a line feed, in one
// write. A failed write is a fault.
void common_print(int32_t level, bool recursive, std::string line);

// The level at which a recursive dump prints a node's children. A level that
// would leave the i32 range is a fault rather than a wrapped number.
inline int32_t child_level(int32_t level) {
    if (level == std::numeric_limits<int32_t>::max()) {
        fault("print: the level of a child node exceeds the i32 range");
    }
    return level + 1;
}

// When `recursive` is set, prints every child one level deeper, in list order.
template <class Child>
void children_print(const std::vector<Child>& children, int32_t level, bool recursive) {
    if (!recursive || children.empty()) {
        return;
    }
    const int32_t next = child_level(level);
    for (const Child& child : children) {
        child.print(next, true);
    }
}

// The dump of a node whose record makes its one line, followed by its
// children when `recursive` is set.
template <class Node>
void record_node_print(const Node& node, int32_t level, bool recursive) {
    common_print(level, recursive, node.datamodel.to_string());
    children_print(node.children, level, recursive);
}

// Exports every child, in list order.
template <class Child>
void children_to_xml(XmlEventWriter& writer, const std::vector<Child>& children) {
    for (const Child& child : children) {
        child.node_to_xml(writer);
    }
}

// The export of a node whose element holds its "Datamodel", its results and
// its children, without node attributes.
template <class Node>
void record_node_to_xml(XmlEventWriter& writer, const Node& node) {
    xml_start_strict(writer, Node::NODE_NAME);
    node.datamodel.node_to_xml(writer, "Datamodel");
    node.results.node_to_xml(writer);
    children_to_xml(writer, node.children);
    xml_end_strict(writer, Node::NODE_NAME);
}

}  // namespace verdane
