// The yearly values of one indicator, with the total under FINAL_YEAR.

#include "tree_result_indicator.h"

#include "fault.h"
#include "tree_constants.h"
#include "xml_writer.h"

namespace verdane {

void TreeResultIndicator::calculate_time_sum() {
    // The years map visits its keys in ascending order, so the total is always
    // added up in the same order and its last bits never change between calls.
    // A value already held under FINAL_YEAR is counted, then replaced.
    double total = 0.0;
    for (const auto& entry : years) {
        total += entry.value.value;
    }
    years.insert_or_assign(FINAL_YEAR, TreeResultYear(FINAL_YEAR, total));
}

void TreeResultIndicator::add_other_indicator(const TreeResultIndicator& other_indicator) {
    for (const auto& [year, other] : other_indicator.years) {
        if (TreeResultYear* existing = years.find(year)) {
            existing->value = other.value + existing->value;
        } else {
            years.insert_or_assign(year, TreeResultYear(other.year, other.value));
        }
    }
}

// Every field is held by value, so the member-wise copy is already deep.
TreeResultIndicator TreeResultIndicator::clone() const {
    return *this;
}

void TreeResultIndicator::node_to_xml(XmlEventWriter& writer) const {
    xml_start_strict(writer, NODE_NAME, {xml_text("indicator", indicator)});
    // ResultYears keeps its keys in ascending order.
    for (const auto& entry : years) {
        entry.value.node_to_xml(writer);
    }
    xml_end_strict(writer, NODE_NAME);
}

}  // namespace verdane
