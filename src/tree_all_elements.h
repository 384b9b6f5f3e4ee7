#pragma once
// The element branch of a building: the reference database's super
// categories with everything below them.

#include <cstdint>
#include <string_view>
#include <vector>

#include "datamodel_building.h"
#include "shared_error.h"
#include "tree_results.h"
#include "tree_super_category.h"

namespace verdane {

class XmlEventWriter;

struct AllElementsNode {
    static constexpr std::string_view NODE_NAME = "AllElements";

    std::string_view node_type = NODE_NAME;
    std::vector<SuperCategoryNode> children;  // sorted by the super category's order
    TreeResults results;

    AllElementsNode() = default;

    void add_child(SuperCategoryNode child) { children.push_back(std::move(child)); }

    // The materials calculation: every super category in order; the first
    // error ends it and is returned.
    ErrorResult calculate(const Building& bld);

    // Sums every super category (after its own sums) into the branch.
    void calculate_hierarchy_sums();

    void print(int32_t level, bool recursive) const;
    void node_to_xml(XmlEventWriter& writer) const;
};

}  // namespace verdane
