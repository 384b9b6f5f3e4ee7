#pragma once
// Super category nodes: one super category of the reference database and its
// categories.

#include <cstdint>
#include <string_view>
#include <vector>

#include "datamodel_building.h"
#include "datamodel_super_category.h"
#include "shared_error.h"
#include "tree_category.h"
#include "tree_node_order.h"
#include "tree_results.h"

namespace verdane {

class XmlEventWriter;

struct SuperCategoryNode : NodeOrder<SuperCategoryNode> {
    static constexpr std::string_view NODE_NAME = "SuperCategory";

    std::string_view node_type = NODE_NAME;
    std::vector<CategoryNode> children;  // sorted by the category's order
    SuperCategory datamodel;
    TreeResults results;

    explicit SuperCategoryNode(SuperCategory datamodel) : datamodel(std::move(datamodel)) {}

    void add_child(CategoryNode child) { children.push_back(std::move(child)); }

    // The materials calculation of every category in order; the first error
    // ends it and is returned.
    ErrorResult calculate(const Building& bld);

    // Sums every category (after its own sums) into the super category.
    void calculate_hierarchy_sums();

    // Siblings are ordered by the super category's order.
    int32_t order_key() const { return datamodel.order; }

    void print(int32_t level, bool recursive) const;
    void node_to_xml(XmlEventWriter& writer) const;
};

}  // namespace verdane
