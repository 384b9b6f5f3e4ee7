#pragma once
// Category nodes: one category of the reference database and its elements.

#include <cstdint>
#include <string_view>
#include <vector>

#include "datamodel_building.h"
#include "datamodel_category.h"
#include "shared_error.h"
#include "tree_element.h"
#include "tree_node_order.h"
#include "tree_results.h"

namespace verdane {

class XmlEventWriter;

struct CategoryNode : NodeOrder<CategoryNode> {
    static constexpr std::string_view NODE_NAME = "Category";

    std::string_view node_type = NODE_NAME;
    std::vector<ElementNode> children;  // sorted by the element's order
    Category datamodel;
    TreeResults results;

    explicit CategoryNode(Category datamodel) : datamodel(std::move(datamodel)) {}

    void add_child(ElementNode child) { children.push_back(std::move(child)); }

    // Calculates every element in order; the first error ends the walk.
    ErrorResult calculate(const Building& bld);

    // Sums every element (after its own sums) into the category.
    void calculate_hierarchy_sums();

    // Siblings are ordered by the category's order.
    int32_t order_key() const { return datamodel.order; }

    void print(int32_t level, bool recursive) const;
    void node_to_xml(XmlEventWriter& writer) const;
};

}  // namespace verdane
