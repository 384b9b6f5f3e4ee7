#pragma once
// Operation nodes: a building's operation, its scenario and its two utilities.

#include <cstdint>
#include <string_view>
#include <vector>

#include "datamodel_building.h"
#include "datamodel_operation.h"
#include "datamodel_operation_scenario.h"
#include "tree_operation_utility.h"
#include "tree_results.h"

namespace verdane {

class XmlEventWriter;

struct OperationNode {
    static constexpr std::string_view NODE_NAME = "Operation";

    std::string_view node_type = NODE_NAME;
    std::vector<OperationUtilityNode> children;  // electricity first, heat supply second
    Operation datamodel;
    OperationScenario scenario_model;
    TreeResults results;

    OperationNode(Operation datamodel, OperationScenario scenario_model)
        : datamodel(std::move(datamodel)), scenario_model(std::move(scenario_model)) {}

    void add_child(OperationUtilityNode child) { children.push_back(std::move(child)); }

    // Calculates every utility in order; a utility's error is dropped.
    void calculate(const Building& bld);

    // Adds each utility's results into the operation's.
    void calculate_hierarchy_sums();

    void print(int32_t level, bool recursive) const;
    void node_to_xml(XmlEventWriter& writer) const;
};

}  // namespace verdane
