#pragma once
// Element nodes: one enabled element and its construction.

#include <cstdint>
#include <string_view>
#include <vector>

#include "datamodel_building.h"
#include "datamodel_element.h"
#include "datamodel_source.h"
#include "shared_error.h"
#include "tree_construction.h"
#include "tree_node_order.h"
#include "tree_results.h"

namespace verdane {

class XmlEventWriter;

struct ElementNode : NodeOrder<ElementNode> {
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

    // Siblings are ordered by the element's order.
    int32_t order_key() const { return datamodel.order; }

    void print(int32_t level, bool recursive) const;
    void node_to_xml(XmlEventWriter& writer) const;
};

}  // namespace verdane
