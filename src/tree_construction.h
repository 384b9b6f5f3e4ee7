#pragma once
// Construction nodes: the construction of an element and its products.

#include <cstdint>
#include <string_view>
#include <vector>

#include "datamodel_building.h"
#include "datamodel_construction.h"
#include "datamodel_element.h"
#include "datamodel_source.h"
#include "shared_error.h"
#include "tree_product.h"
#include "tree_results.h"

namespace verdane {

class XmlEventWriter;

struct ConstructionNode {
    static constexpr std::string_view NODE_NAME = "Construction";

    std::string_view node_type = NODE_NAME;
    std::vector<ProductNode> children;  // sorted by the product link's order
    Construction datamodel;
    Source source;
    TreeResults results;

    ConstructionNode(Construction datamodel, Source source)
        : datamodel(std::move(datamodel)), source(std::move(source)) {}

    void add_child(ProductNode child) { children.push_back(std::move(child)); }

    // Calculates every product in order; the first error ends the walk.
    ErrorResult calculate(const Building& bld, const Element& elm);

    // Sums every product (after its own sums) into the construction.
    void calculate_hierarchy_sums();

    void print(int32_t level, bool recursive) const;
    void node_to_xml(XmlEventWriter& writer) const;
};

}  // namespace verdane
