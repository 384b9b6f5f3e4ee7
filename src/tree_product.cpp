// Product nodes: one product of a construction, its amounts and weights, and
// its stages.

#include "tree_product.h"

#include <cmath>
#include <utility>

#include "fault.h"
#include "lower_trim.h"
#include "tree_calculation_walk.h"
#include "tree_constants.h"
#include "tree_output.h"
#include "xml_writer.h"

namespace verdane {

// Building the tree and summing the results.

// Stages are leaves of the walk: they are only added. Adding results
// always succeeds.
void ProductNode::calculate_hierarchy_sums() {
    for (const StageNode& child : children) {
        results.add_other_results(child.results);
    }
}

// Calculation.

ErrorResult ProductNode::calculate(const Building& bld, const Element& elm,
                                   const Construction& cstr) {
    // The checks come first and write nothing.
    const std::optional<std::size_t> production_index = get_stage_index(STAGE_A1_3);
    if (!production_index) {
        return SharedError::missing_stage("Missing stage A1_3");
    }
    const bool has_c3 = get_stage_index(STAGE_C3).has_value();
    const bool has_c4 = get_stage_index(STAGE_C4).has_value();
    if (has_c3 == has_c4) {
        return SharedError::missing_stage("Missing one of stage C3 or C4");
    }
    const std::size_t expected_stages = get_stage_index(STAGE_D) ? 3 : 2;
    if (children.size() != expected_stages) {
        std::string text = "Missing or too many stages, skipping for calculation (Product: ";
        datamodel.fmt(text);
        text += ", Product link: ";
        datamodel.link.fmt(text);  // the product's own link, not the product link's
        text += ", Stages: ";
        text += std::to_string(children.size());
        text += ")";
        return SharedError::skipping_stage_calculation(std::move(text));
    }

    const Stage& production = children[*production_index].datamodel;
    // Units that agree up to case and surrounding blanks need no conversion;
    // otherwise the product link's density converts the amount.
    const double unit_factor =
        lower_trim(production.stage_unit) == lower_trim(production.indicator_unit)
            ? 1.0
            : linkmodel.density;
    // A NaN amount is not demolished: only A < 0 is.
    const bool demolished = elm.amount < 0.0;
    calc_stage_amount = linkmodel.amount * std::fabs(elm.amount);
    calc_stage_amount_unit = production.stage_unit;
    calc_indicator_amount_a1_3 = unit_factor * calc_stage_amount;
    const double weight = calc_indicator_amount_a1_3 * production.quantity;
    calc_weight = demolished ? 0.0 : weight;
    calc_demo_weight = demolished ? weight : 0.0;
    results.weight = calc_weight;
    results.demo_weight = calc_demo_weight;

    if (ErrorResult error = calculate_children(children, bld, elm, cstr, datamodel, linkmodel,
                                               calc_indicator_amount_a1_3, weight)) {
        return error;
    }
    calc_replacements = children[*production_index].calc_replacements;
    return std::nullopt;
}

std::optional<std::size_t> ProductNode::get_stage_index(std::string_view stage_id) const {
    const std::string wanted = lower_trim(stage_id);
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (lower_trim(children[i].datamodel.stage) == wanted) {
            return i;
        }
    }
    return std::nullopt;
}

// Text dump and XML export.

void ProductNode::print(int32_t level, bool recursive) const {
    common_print(level, recursive, datamodel.to_string());
    common_print(level, recursive, linkmodel.to_string());
    children_print(children, level, recursive);
}

// The node attributes drop the "calc_" prefix of their fields.
void ProductNode::node_to_xml(XmlEventWriter& writer) const {
    xml_start_strict(
        writer, NODE_NAME,
        {xml_display("stage_amount", calc_stage_amount),
         xml_display("indicator_amount_a1_3", calc_indicator_amount_a1_3),
         xml_display("weight", calc_weight), xml_decimal("replacements", calc_replacements)});
    datamodel.node_to_xml(writer, "Datamodel");
    linkmodel.node_to_xml(writer, "Linkmodel");
    results.node_to_xml(writer);
    children_to_xml(writer, children);
    xml_end_strict(writer, NODE_NAME);
}

}  // namespace verdane
