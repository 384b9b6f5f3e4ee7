#pragma once
// Operation indicator group nodes: the indicator values of one data point for
// one utility.

#include <cstdint>
#include <string_view>

#include "datamodel_operation_indicator_group.h"

namespace verdane {

class XmlEventWriter;

struct OperationIndicatorGroupNode {
    static constexpr std::string_view NODE_NAME = "OperationIndicatorGroup";

    std::string_view node_type = NODE_NAME;
    OperationIndicatorGroup datamodel;

    explicit OperationIndicatorGroupNode(OperationIndicatorGroup datamodel)
        : datamodel(std::move(datamodel)) {}

    void print(int32_t level, bool recursive) const;
    void node_to_xml(XmlEventWriter& writer) const;
};

}  // namespace verdane
