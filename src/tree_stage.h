#pragma once
// Stage nodes: one stage of a product, with the results of its own stage and
// of its replacements.

#include <cstdint>
#include <string_view>

#include "datamodel_building.h"
#include "datamodel_category.h"
#include "datamodel_construction.h"
#include "datamodel_element.h"
#include "datamodel_product.h"
#include "datamodel_product_link.h"
#include "datamodel_source.h"
#include "datamodel_stage.h"
#include "datamodel_stage_link.h"
#include "shared_error.h"
#include "tree_node_order.h"
#include "tree_results.h"

namespace verdane {

class XmlEventWriter;

struct StageNode : NodeOrder<StageNode> {
    static constexpr std::string_view NODE_NAME = "Stage";

    std::string_view node_type = NODE_NAME;
    Stage datamodel;
    StageLink linkmodel;
    Source source;
    Category category;
    TreeResults results;
    uint32_t calc_replacements = 0;

    StageNode(Stage datamodel, StageLink linkmodel, Source source, Category category)
        : datamodel(std::move(datamodel)),
          linkmodel(std::move(linkmodel)),
          source(std::move(source)),
          category(std::move(category)) {}

    // Books the stage and its replacement stage ("b4_a" or "b4_c") with their
    // totals, "b4" and "sum", and sets `calc_replacements`. A lifespan of 0 is
    // a fault.
    ErrorResult calculate(const Building& bld, const Element& elm, const Construction& cstr,
                          const Product& prd, const ProductLink& prd_link,
                          double calc_indicator_amount_a1_3, double weight);

    // Siblings are ordered by the stage link's stage text, byte by byte.
    std::string_view order_key() const { return linkmodel.stage; }

    void print(int32_t level, bool recursive) const;
    void node_to_xml(XmlEventWriter& writer) const;
};

}  // namespace verdane
