#pragma once
// Operation data point nodes: one year of a utility's scenario, with its one
// indicator group.

#include <cstdint>
#include <string_view>
#include <vector>

#include "datamodel_operation_data_point.h"
#include "tree_node_order.h"
#include "tree_operation_indicator_group.h"

namespace verdane {

class XmlEventWriter;

struct OperationDataPointNode : NodeOrder<OperationDataPointNode> {
    static constexpr std::string_view NODE_NAME = "OperationDataPoint";

    std::string_view node_type = NODE_NAME;
    std::vector<OperationIndicatorGroupNode> children;
    OperationDataPoint datamodel;

    explicit OperationDataPointNode(OperationDataPoint datamodel)
        : datamodel(std::move(datamodel)) {}

    void add_child(OperationIndicatorGroupNode child) { children.push_back(std::move(child)); }

    // Siblings are ordered by the data point's year, which plays no part in
    // the node's identity.
    uint32_t order_key() const { return datamodel.year; }

    void print(int32_t level, bool recursive) const;
    void node_to_xml(XmlEventWriter& writer) const;
};

}  // namespace verdane
