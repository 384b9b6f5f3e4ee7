#pragma once
// Element nodes: one enabled element and its construction.

#include <compare>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "datamodel_building.h"
#include "datamodel_element.h"
#include "datamodel_source.h"
#include "shared_error.h"
#include "tree_construction.h"
#include "tree_results.h"

namespace verdane {

class XmlEventWriter;

struct ElementNode {
    static constexpr std::string_view NODE_NAME = "Element";

    std::string_view node_type = NODE_NAME;
    std::vector<ConstructionNode> children;  // the one construction
    Element datamodel;
    Source source;
    TreeResults results;

    ElementNode(Element datamodel, Source source)
        : datamodel(std::move(datamodel)), source(std::move(source)) {}

    void add_child(ConstructionNode child) { children.push_back(std::move(child)); }

    // Calculates every construction with this element's record.
    ErrorResult calculate(const Building& bld);

    // Sums every construction (after its own sums) into the element.
    void calculate_hierarchy_sums();

    // Ordered by the element's order; equal only when both stand for the same
    // record.
    std::strong_ordering cmp(const ElementNode& other) const {
        return datamodel.order <=> other.datamodel.order;
    }
    std::optional<std::strong_ordering> partial_cmp(const ElementNode& other) const {
        return cmp(other);
    }
    bool eq(const ElementNode& other) const {
        return datamodel.link.combined_id == other.datamodel.link.combined_id;
    }
    bool operator==(const ElementNode& other) const { return eq(other); }
    std::strong_ordering operator<=>(const ElementNode& other) const { return cmp(other); }

    void print(int32_t level, bool recursive) const;
    void node_to_xml(XmlEventWriter& writer) const;
};

}  // namespace verdane
