#pragma once
// Building nodes: one building with its operation branch and element branch.

#include <cstdint>
#include <string_view>

#include "datamodel_building.h"
#include "datamodel_operation.h"
#include "datamodel_operation_scenario.h"
#include "shared_error.h"
#include "tree_all_elements.h"
#include "tree_operation.h"
#include "tree_results.h"

namespace verdane {

class XmlEventWriter;

struct BuildingNode {
    static constexpr std::string_view NODE_NAME = "Building";

    std::string_view node_type = NODE_NAME;
    OperationNode operation_child{Operation{}, OperationScenario{}};  // a placeholder until built
    AllElementsNode all_elements_child;
    Building datamodel;
    TreeResults results;

    explicit BuildingNode(Building datamodel) : datamodel(std::move(datamodel)) {}

    // The operation side, then the materials side; returns the materials
    // calculation's first error.
    ErrorResult calculate();

    // Sums the operation branch, then the element branch, into the building.
    void calculate_hierarchy_sums();

    void print(int32_t level, bool recursive) const;
    void node_to_xml(XmlEventWriter& writer) const;
};

}  // namespace verdane
