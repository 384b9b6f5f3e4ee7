// Super category nodes: one super category of the reference database and its
// categories.

#include "tree_super_category.h"

#include "fault.h"
#include "tree.h"
#include "tree_output.h"

namespace verdane {

// Building the tree and summing the results.

void SuperCategoryNode::calculate_hierarchy_sums() {
    fault("SuperCategoryNode::calculate_hierarchy_sums is not built yet");
}

// Calculation.

ErrorResult SuperCategoryNode::calculate(const Building& bld) {
    for (CategoryNode& category : children) {
        if (ErrorResult error = category.calculate(bld)) {
            return error;
        }
    }
    return std::nullopt;
}

// Text dump and XML export.

void SuperCategoryNode::print(int32_t level, bool recursive) const {
    common_print(level, recursive, datamodel.to_string());
    children_print(children, level, recursive);
}

void SuperCategoryNode::node_to_xml(XmlEventWriter& writer) const {
    record_node_to_xml(writer, *this);
}

}  // namespace verdane
