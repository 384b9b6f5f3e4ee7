// The results of one life-cycle stage: one indicator per code.

#include "tree_result_stage.h"

#include "fault.h"
#include "indicators.h"
#include "xml_writer.h"

namespace verdane {

std::size_t IndicatorLess::rank(std::string_view code) {
    for (std::size_t index = 0; index < INDICATORS.size(); ++index) {
        if (INDICATORS[index] == code) {
            return index;
        }
    }
    return INDICATORS.size();
}

void TreeResultStage::calculate_time_sum() {
    for (auto& entry : indicators) {
        entry.value.calculate_time_sum();
    }
}

ErrorResult TreeResultStage::add_other_stage(const TreeResultStage& other_stage) {
    for (const auto& [code, other] : other_stage.indicators) {
        if (TreeResultIndicator* existing = indicators.find(code)) {
            existing->add_other_indicator(other);
        } else {
            indicators.insert_or_assign(code, other.clone());
        }
    }
    return std::nullopt;
}

// Every field is held by value, so the member-wise copy is already deep.
TreeResultStage TreeResultStage::clone() const {
    return *this;
}

void TreeResultStage::node_to_xml(XmlEventWriter& writer) const {
    xml_start_strict(writer, NODE_NAME, {xml_text("stage", stage)});
    // Exactly the eleven codes, in their fixed order; other codes that the map
    // may hold are not written.
    for (std::string_view code : INDICATORS) {
        const TreeResultIndicator* found = indicators.find(code);
        if (found == nullptr) {
            std::string message = "result stage \"";
            message += stage;
            message += "\" holds no indicator \"";
            message += code;
            message += '"';
            fault(message);
        }
        found->node_to_xml(writer);
    }
    xml_end_strict(writer, NODE_NAME);
}

}  // namespace verdane
