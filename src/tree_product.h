#pragma once
// Product nodes: one product of a construction, its amounts and weights, and
// its stages.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "datamodel_building.h"
#include "datamodel_construction.h"
#include "datamodel_element.h"
#include "datamodel_product.h"
#include "datamodel_product_link.h"
#include "datamodel_source.h"
#include "shared_error.h"
#include "tree_node_order.h"
#include "tree_results.h"
#include "tree_stage.h"

namespace verdane {

class XmlEventWriter;

struct ProductNode : NodeOrder<ProductNode> {
    static constexpr std::string_view NODE_NAME = "Product";

    std::string_view node_type = NODE_NAME;
    std::vector<StageNode> children;  // sorted by the stage link's stage text
    Product datamodel;
    ProductLink linkmodel;
    Source source;
    TreeResults results;
    double calc_stage_amount = 0.0;
    std::string calc_stage_amount_unit;
    double calc_indicator_amount_a1_3 = 0.0;
    double calc_weight = 0.0;
    uint32_t calc_replacements = 0;
    double calc_demo_weight = 0.0;

    ProductNode(Product datamodel, ProductLink linkmodel, Source source)
        : datamodel(std::move(datamodel)),
          linkmodel(std::move(linkmodel)),
          source(std::move(source)) {}

    void add_child(StageNode child) { children.push_back(std::move(child)); }

    // Checks the stages, sets the amounts and weights, and calculates every
    // stage. Returns MissingStage or SkippingStageCalculation, writing
    // nothing, when the stages do not fit.
    ErrorResult calculate(const Building& bld, const Element& elm, const Construction& cstr);

    // The position of the first stage child whose stage (lower-cased, trimmed)
    // equals `stage_id` (lower-cased, trimmed).
    std::optional<std::size_t> get_stage_index(std::string_view stage_id) const;

    // Adds each stage's results into the product's.
    void calculate_hierarchy_sums();

    // Siblings are ordered by the product link's order, while the product
    // record, not the link, is the node's identity.
    uint32_t order_key() const { return linkmodel.order; }

    void print(int32_t level, bool recursive) const;
    void node_to_xml(XmlEventWriter& writer) const;
};

}  // namespace verdane
