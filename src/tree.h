#pragma once
// The calculation tree: the root, the interface every node offers, and the
// builder that turns the record store into the tree.

#include <concepts>
#include <cstdint>
#include <string_view>
#include <vector>

#include "parser.h"
#include "tree_building.h"
#include "tree_constants.h"
#include "tree_operation_utility.h"

namespace verdane {

class XmlEventWriter;

// What every tree node offers: the text dump and the XML export.
template <class Node>
concept TreeNodeTrait = requires(const Node& node, int32_t level, bool recursive,
                                 XmlEventWriter& writer) {
    { node.print(level, recursive) } -> std::same_as<void>;
    { node.node_to_xml(writer) } -> std::same_as<void>;
};

struct RootNode {
    static constexpr std::string_view NODE_NAME = "Root";

    std::string_view node_type = NODE_NAME;
    std::vector<BuildingNode> children;

    RootNode() = default;

    // Builds one BuildingNode per building of the store, in map order, each
    // with its operation branch and the element branch. Consumes the store;
    // every missing join target is a fault.
    void from_parser(Parser data);

    // Attaches to a utility node its data points of the operation's scenario
    // (from the utility's own database), each with its first indicator group,
    // sorted by year.
    static void handle_utility_branch(OperationUtilityNode& parent_node, const Parser& data,
                                      uint64_t opr_link);

    void print(int32_t level, bool recursive) const;
    void node_to_xml(XmlEventWriter& writer) const;
};

}  // namespace verdane
