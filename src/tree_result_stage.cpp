// The results of one life-cycle stage: one indicator per code.

#include "tree_result_stage.h"

#include <utility>

#include "datamodel_stage.h"
#include "fault.h"
#include "xml_writer.h"

namespace verdane {

std::size_t IndicatorLess::rank(std::string_view code) {
    // Codes are two to four letters: the length and the first letter settle
    // almost every comparison before any memcmp (no code is empty, so the
    // length test comes first).
    for (std::size_t index = 0; index < INDICATORS.size(); ++index) {
        const std::string_view candidate = INDICATORS[index];
        if (candidate.size() == code.size() && candidate.front() == code.front() &&
            candidate == code) {
            return index;
        }
    }
    return INDICATORS.size();
}

std::size_t ResultIndicators::position(std::string_view code, std::size_t rank) const {
    for (std::size_t i = 0; i < ranks_.size(); ++i) {
        if (ranks_[i] == rank && (rank < INDICATORS.size() || indicators_[i].indicator == code)) {
            return i;
        }
        if (ranks_[i] > rank) {
            break;
        }
    }
    return indicators_.size();
}

const TreeResultIndicator* ResultIndicators::find(std::string_view code) const {
    const std::size_t at = position(code, IndicatorLess::rank(code));
    return at < indicators_.size() ? &indicators_[at] : nullptr;
}

TreeResultIndicator* ResultIndicators::find(std::string_view code) {
    return const_cast<TreeResultIndicator*>(std::as_const(*this).find(code));
}

const TreeResultIndicator* ResultIndicators::at_rank(std::size_t index) const {
    const std::size_t at = position(std::string_view(), index);
    return at < indicators_.size() ? &indicators_[at] : nullptr;
}

TreeResultIndicator* ResultIndicators::at_rank(std::size_t index) {
    return const_cast<TreeResultIndicator*>(std::as_const(*this).at_rank(index));
}

void ResultIndicators::insert_or_assign(std::string_view code, TreeResultIndicator value) {
    if (value.indicator != code) {
        value.indicator = code;
    }
    const std::size_t rank = IndicatorLess::rank(code);
    const std::size_t at = position(code, rank);
    if (at < indicators_.size()) {
        indicators_[at] = std::move(value);
        return;
    }
    // A new code goes after every code of its rank.
    std::size_t insert_at = 0;
    while (insert_at < ranks_.size() && ranks_[insert_at] <= rank) {
        ++insert_at;
    }
    const auto offset = static_cast<std::ptrdiff_t>(insert_at);
    indicators_.insert(indicators_.begin() + offset, std::move(value));
    ranks_.insert(ranks_.begin() + offset, static_cast<uint8_t>(rank));
}

void TreeResultStage::calculate_time_sum() {
    for (const auto& entry : indicators) {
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
