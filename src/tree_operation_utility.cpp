// Operation utility nodes: the electricity or heat-supply utility of an
// operation, its data points, and the calculation of stage "b6".

#include "tree_operation_utility.h"

#include <cstddef>
#include <optional>
#include <string>
#include <utility>

#include "fault.h"
#include "indicators.h"
#include "number_text.h"
#include "tree_constants.h"
#include "tree_output.h"
#include "xml_writer.h"

namespace verdane {

// Calculation.

namespace {

// The last year of the calculation period, in wrapping u32 arithmetic: with
// N = 0 it is the year before Y0.
uint32_t last_year(const Building& bld) {
    return bld.initial_year + bld.calculation_timespan - 1u;
}

// The one indicator group of a data point; the builder never makes a data
// point with another number of groups, so anything else is a broken tree.
const OperationIndicatorGroup& only_group(const OperationDataPointNode& dp,
                                          std::string_view assertion) {
    if (dp.children.size() != 1) {
        fault(assertion);
    }
    return dp.children.front().datamodel;
}

// The group's value for INDICATORS[index]: the field at the code's place,
// which the lookup by code gives for every such code.
double group_value(const OperationIndicatorGroup& group, std::size_t index) {
    return group.*OperationIndicatorGroup::INDICATOR_FIELDS[index];
}

}  // namespace

ErrorResult OperationUtilityNode::calculate(const Building& bld, const Operation& opr) {
    if (children.empty()) {
        return SharedError::missing_indicator_group("Missing indicator group for utility " +
                                                    datamodel.to_string());
    }
    TreeResultStage rs{std::string(STAGE_B6)};
    const double consumption =
        datamodel.is_electricity ? opr.electricity_consumption : opr.heating_consumption;
    const double usage_multiplier = consumption * bld.floor_area;
    calc_usage_multiplier = usage_multiplier;

    // Years after the last one book nothing, and within each loop cur_year only
    // grows (never wraps), so a loop stops once it passes the last year: the
    // same bookings, without running up to a far-off data point year.
    const uint32_t last = last_year(bld);
    const OperationDataPointNode& first = children.front();
    for (uint32_t cur_year = bld.initial_year; cur_year < first.datamodel.year; ++cur_year) {
        if (cur_year > last) {
            break;
        }
        calculate_at_data_point(bld, opr, first, cur_year, usage_multiplier, rs);
    }

    for (std::size_t i = 0; i + 1 < children.size(); ++i) {
        const OperationDataPointNode& dp1 = children[i];
        const OperationDataPointNode& dp2 = children[i + 1];
        calculate_at_data_point(bld, opr, dp1, dp1.datamodel.year, usage_multiplier, rs);
        // Children are sorted by year, so dp1's year <= dp2's year; two points
        // of the same year have no year between them (and dp1's year + 1
        // cannot wrap here).
        if (dp1.datamodel.year < dp2.datamodel.year) {
            for (uint32_t cur_year = dp1.datamodel.year + 1u; cur_year < dp2.datamodel.year;
                 ++cur_year) {
                if (cur_year > last) {
                    break;
                }
                calculate_between_data_points(bld, opr, dp1, dp2, cur_year, usage_multiplier, rs);
            }
        }
    }

    // The bound Y0 + N + 1 wraps like every year; the loop never passes it.
    const OperationDataPointNode& final_point = children.back();
    const uint32_t end_year = bld.initial_year + bld.calculation_timespan + 1u;
    for (uint32_t cur_year = final_point.datamodel.year; cur_year < end_year; ++cur_year) {
        calculate_at_data_point(bld, opr, final_point, cur_year, usage_multiplier, rs);
    }

    results.stages.insert_or_assign(std::string(STAGE_B6), std::move(rs));
    results.calculate_time_sum();
    (void)results.calculate_stage_sums();  // never fails
    return std::nullopt;
}

void OperationUtilityNode::calculate_at_data_point(const Building& bld, const Operation&,
                                                   const OperationDataPointNode& dp,
                                                   uint32_t cur_year, double usage_multiplier,
                                                   TreeResultStage& rs) const {
    if (cur_year > last_year(bld)) {
        return;
    }
    const OperationIndicatorGroup& group =
        only_group(dp, "assertion failed: dp.children.len() == 1");
    for (std::size_t i = 0; i < INDICATORS.size(); ++i) {
        calculate_insert_result(INDICATORS[i], cur_year, group_value(group, i) * usage_multiplier,
                                rs);
    }
}

void OperationUtilityNode::calculate_between_data_points(const Building& bld, const Operation&,
                                                         const OperationDataPointNode& dp1,
                                                         const OperationDataPointNode& dp2,
                                                         uint32_t cur_year, double usage_multiplier,
                                                         TreeResultStage& rs) const {
    if (cur_year > last_year(bld)) {
        return;
    }
    const OperationIndicatorGroup& group1 =
        only_group(dp1, "assertion failed: dp1.children.len() == 1");
    const OperationIndicatorGroup& group2 =
        only_group(dp2, "assertion failed: dp2.children.len() == 1");
    // Both differences in u32, then divided in f64; equal years give a
    // floating-point infinity or NaN, never a trap (calculate never asks).
    const uint32_t done = cur_year - dp1.datamodel.year;
    const uint32_t span = dp2.datamodel.year - dp1.datamodel.year;
    const double ratio = static_cast<double>(done) / static_cast<double>(span);
    for (std::size_t i = 0; i < INDICATORS.size(); ++i) {
        const double a = group_value(group1, i);
        const double b = group_value(group2, i);
        // Evaluated in exactly this order, one rounding per operation (the
        // build forbids fused multiply-add), so every machine books the same bits.
        const double value = ((b - a) * ratio + a) * usage_multiplier;
        calculate_insert_result(INDICATORS[i], cur_year, value, rs);
    }
}

void OperationUtilityNode::calculate_insert_result(std::string_view ind_key, uint32_t year,
                                                   double value, TreeResultStage& rs) const {
    if (TreeResultIndicator* indicator = rs.indicators.find(ind_key)) {
        indicator->years.insert_or_assign(year, TreeResultYear(year, value));
        return;
    }
    TreeResultIndicator indicator{ind_key};
    indicator.years.insert_or_assign(year, TreeResultYear(year, value));
    rs.indicators.insert_or_assign(ind_key, std::move(indicator));
}

// Text dump and XML export.

void OperationUtilityNode::print(int32_t level, bool recursive) const {
    common_print(level, recursive, datamodel.to_string());
    std::string amount_line = "<Amount=\"";
    append_display_f64(amount_line, amount);
    amount_line += "\">";
    common_print(level, recursive, std::move(amount_line));
    children_print(children, level, recursive);
}

// The data points are not exported: only the record and the results.
void OperationUtilityNode::node_to_xml(XmlEventWriter& writer) const {
    xml_start_strict(writer, NODE_NAME,
                     {xml_display("calc_usage_multiplier", calc_usage_multiplier)});
    datamodel.node_to_xml(writer, "Datamodel");
    results.node_to_xml(writer);
    xml_end_strict(writer, NODE_NAME);
}

}  // namespace verdane
