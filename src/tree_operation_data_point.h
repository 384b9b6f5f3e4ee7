#pragma once
// Operation data point nodes: one year of a utility's scenario, with its one
// indicator group.

#include <compare>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "datamodel_operation_data_point.h"
#include "tree_operation_indicator_group.h"

namespace verdane {

class XmlEventWriter;

struct OperationDataPointNode {
    static constexpr std::string_view NODE_NAME = "OperationDataPoint";

    std::string_view node_type = NODE_NAME;
    std::vector<OperationIndicatorGroupNode> children;
    OperationDataPoint datamodel;

    explicit OperationDataPointNode(OperationDataPoint datamodel)
        : datamodel(std::move(datamodel)) {}

    void add_child(OperationIndicatorGroupNode child) { children.push_back(std::move(child)); }

    // Ordered by the data point's year; equal only when both stand for the
    // same record, whatever their years.
    std::strong_ordering cmp(const OperationDataPointNode& other) const {
        return datamodel.year <=> other.datamodel.year;
    }
    std::optional<std::strong_ordering> partial_cmp(const OperationDataPointNode& other) const {
        return cmp(other);
    }
    bool eq(const OperationDataPointNode& other) const {
        return datamodel.link.combined_id == other.datamodel.link.combined_id;
    }
    bool operator==(const OperationDataPointNode& other) const { return eq(other); }
    std::strong_ordering operator<=>(const OperationDataPointNode& other) const {
        return cmp(other);
    }

    void print(int32_t level, bool recursive) const;
    void node_to_xml(XmlEventWriter& writer) const;
};

}  // namespace verdane
