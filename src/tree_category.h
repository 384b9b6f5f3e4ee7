#pragma once
// Category nodes: one category of the reference database and its elements.

#include <compare>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "datamodel_building.h"
#include "datamodel_category.h"
#include "shared_error.h"
#include "tree_element.h"
#include "tree_results.h"

namespace verdane {

class XmlEventWriter;

struct CategoryNode {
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

    // Ordered by the category's order; equal only when both stand for the
    // same record.
    std::strong_ordering cmp(const CategoryNode& other) const {
        return datamodel.order <=> other.datamodel.order;
    }
    std::optional<std::strong_ordering> partial_cmp(const CategoryNode& other) const {
        return cmp(other);
    }
    bool eq(const CategoryNode& other) const {
        return datamodel.link.combined_id == other.datamodel.link.combined_id;
    }
    bool operator==(const CategoryNode& other) const { return eq(other); }
    std::strong_ordering operator<=>(const CategoryNode& other) const { return cmp(other); }

    void print(int32_t level, bool recursive) const;
    void node_to_xml(XmlEventWriter& writer) const;
};

}  // namespace verdane
