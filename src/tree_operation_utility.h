#pragma once
// Operation utility nodes: the electricity or heat-supply utility of an
// operation, its data points, and the calculation of stage "b6".

#include <cstdint>
#include <string_view>
#include <vector>

#include "datamodel_building.h"
#include "datamodel_operation.h"
#include "datamodel_operation_utility.h"
#include "shared_error.h"
#include "tree_operation_data_point.h"
#include "tree_results.h"

namespace verdane {

class XmlEventWriter;

struct OperationUtilityNode {
    static constexpr std::string_view NODE_NAME = "OperationUtility";

    std::string_view node_type = NODE_NAME;
    std::vector<OperationDataPointNode> children;  // sorted by year
    OperationUtility datamodel;
    double amount = 0.0;
    TreeResults results;
    double calc_usage_multiplier = 0.0;

    OperationUtilityNode(OperationUtility datamodel, double amount)
        : datamodel(std::move(datamodel)), amount(amount) {}

    void add_child(OperationDataPointNode child) { children.push_back(std::move(child)); }

    // Books "b6" for every year of the building's calculation period, then
    // its totals and "sum". A utility without data points returns
    // MissingIndicatorGroup and writes nothing.
    ErrorResult calculate(const Building& bld, const Operation& opr);

    // Books the values of `dp` for `cur_year` (nothing after the last year).
    void calculate_at_data_point(const Building& bld, const Operation& opr,
                                 const OperationDataPointNode& dp, uint32_t cur_year,
                                 double usage_multiplier, TreeResultStage& rs) const;

    // Books values interpolated between `dp1` and `dp2` for `cur_year`.
    void calculate_between_data_points(const Building& bld, const Operation& opr,
                                       const OperationDataPointNode& dp1,
                                       const OperationDataPointNode& dp2, uint32_t cur_year,
                                       double usage_multiplier, TreeResultStage& rs) const;

    // Stores one value under `ind_key` and `year` in the working stage.
    void calculate_insert_result(std::string_view ind_key, uint32_t year, double value,
                                 TreeResultStage& rs) const;

    void print(int32_t level, bool recursive) const;
    void node_to_xml(XmlEventWriter& writer) const;
};

}  // namespace verdane
