// The results of one life-cycle stage: one indicator per code.

#include "tree_result_stage.h"

#include <utility>

#include "fault.h"
#include "indicators.h"
#include "xml_writer.h"

namespace verdane {

static_assert(INDICATORS.size() < 32, "one bit per code in held_");

std::size_t ResultIndicators::position(std::string_view code, std::size_t rank) const {
    if (rank < INDICATORS.size()) {
        if ((held_ >> rank & 1u) == 0) {
            return indicators_.size();
        }
        // The INDICATORS codes come first, one per bit, in their order.
        return count_bits(held_ & ((1u << rank) - 1u));
    }
    for (std::size_t i = count_bits(held_); i < indicators_.size(); ++i) {
        if (indicators_[i].indicator == code) {
            return i;
        }
    }
    return indicators_.size();
}

const TreeResultIndicator* ResultIndicators::find(std::string_view code) const {
    const std::size_t at = position(code, indicator_rank(code));
    return at < indicators_.size() ? &indicators_[at] : nullptr;
}

TreeResultIndicator* ResultIndicators::find(std::string_view code) {
    return const_cast<TreeResultIndicator*>(std::as_const(*this).find(code));
}

void ResultIndicators::insert_or_assign(std::string_view code, TreeResultIndicator value) {
    if (value.indicator != code) {
        value.indicator = code;
    }
    const std::size_t rank = indicator_rank(code);
    const std::size_t at = position(code, rank);
    if (at < indicators_.size()) {
        indicators_[at] = std::move(value);
    } else {
        insert_new(rank, std::move(value));
    }
}

void ResultIndicators::insert_new(std::size_t rank, TreeResultIndicator value) {
    // A stage almost always comes to hold all eleven codes.
    if (indicators_.empty()) {
        indicators_.reserve(INDICATORS.size());
    }
    if (rank < INDICATORS.size()) {
        const auto offset = static_cast<std::ptrdiff_t>(count_bits(held_ & ((1u << rank) - 1u)));
        indicators_.insert(indicators_.begin() + offset, std::move(value));
        held_ |= 1u << rank;
    } else {
        // Any other code goes after all that are held, in insertion order.
        indicators_.push_back(std::move(value));
    }
}

void ResultIndicators::add(const ResultIndicators& other) {
    // The INDICATORS codes of `other` by their bits, in order; each lands at
    // its own place, so this is the same as adding them one by one.
    std::size_t from = 0;
    for (std::size_t rank = 0; rank < INDICATORS.size(); ++rank) {
        const uint32_t bit = 1u << rank;
        if ((other.held_ & bit) == 0) {
            continue;
        }
        const TreeResultIndicator& theirs = other.indicators_[from++];
        if ((held_ & bit) != 0) {
            indicators_[count_bits(held_ & (bit - 1u))].add_other_indicator(theirs);
        } else {
            insert_new(rank, theirs.clone());
        }
    }
    // Then any other codes, in their order.
    for (; from < other.indicators_.size(); ++from) {
        const TreeResultIndicator& theirs = other.indicators_[from];
        if (TreeResultIndicator* existing = find(theirs.indicator)) {
            existing->add_other_indicator(theirs);
        } else {
            insert_new(INDICATORS.size(), theirs.clone());
        }
    }
}

void TreeResultStage::calculate_time_sum() {
    for (const auto& entry : indicators) {
        entry.value.calculate_time_sum();
    }
}

ErrorResult TreeResultStage::add_other_stage(const TreeResultStage& other_stage) {
    indicators.add(other_stage.indicators);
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
