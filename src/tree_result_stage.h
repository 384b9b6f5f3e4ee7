#pragma once
// The results of one life-cycle stage: one indicator per code.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "shared_error.h"
#include "tree_result_indicator.h"

namespace verdane {

class XmlEventWriter;

// The indicators of one stage: the codes of INDICATORS in their order, then
// any other code in insertion order, each under its own code. One bit per
// INDICATORS code tells whether it is held, so a lookup ranks the code it is
// asked for once and counts bits to find its place.
class ResultIndicators {
  public:
    // What iterating visits: the code as the key and its indicator as the value.
    template <class Indicator>
    using Iterator = KeyedIterator<Indicator, std::string_view, &TreeResultIndicator::indicator>;

    const TreeResultIndicator* find(std::string_view code) const;
    TreeResultIndicator* find(std::string_view code);
    bool contains(std::string_view code) const { return find(code) != nullptr; }

    // Stores `value` under `code`, replacing a value stored there before; the
    // stored indicator's code is `code`.
    void insert_or_assign(std::string_view code, TreeResultIndicator value);

    // Adds every indicator of `other`: a code held by both adds other's
    // years into this one's, a missing one is copied to its place.
    void add(const ResultIndicators& other);

    // How many of the first entries hold INDICATORS codes (all others follow).
    std::size_t listed_count() const { return count_bits(held_); }

    std::size_t size() const { return indicators_.size(); }
    bool empty() const { return indicators_.empty(); }
    Iterator<const TreeResultIndicator> begin() const {
        return Iterator<const TreeResultIndicator>(indicators_.data());
    }
    Iterator<const TreeResultIndicator> end() const {
        return Iterator<const TreeResultIndicator>(indicators_.data() + indicators_.size());
    }
    Iterator<TreeResultIndicator> begin() {
        return Iterator<TreeResultIndicator>(indicators_.data());
    }
    Iterator<TreeResultIndicator> end() {
        return Iterator<TreeResultIndicator>(indicators_.data() + indicators_.size());
    }

  private:
    // The number of set bits: a few arithmetic steps, since the portable
    // build has no instruction for it and the library call costs more.
    static std::size_t count_bits(uint32_t bits) {
        bits = bits - ((bits >> 1) & 0x55555555u);
        bits = (bits & 0x33333333u) + ((bits >> 2) & 0x33333333u);
        bits = (bits + (bits >> 4)) & 0x0F0F0F0Fu;
        return (bits * 0x01010101u) >> 24;
    }

    // Stores an indicator whose code (of rank `rank`) is not held yet at its
    // place.
    void insert_new(std::size_t rank, TreeResultIndicator value);

    // The position of `code` (of rank `rank`), or size() when not held.
    std::size_t position(std::string_view code, std::size_t rank) const;

    std::vector<TreeResultIndicator> indicators_;
    // Bit i is set when INDICATORS[i] is held; those codes come first.
    uint32_t held_ = 0;
};

struct TreeResultStage {
    static constexpr std::string_view NODE_NAME = "ResultStage";
    static constexpr std::string_view node_type = NODE_NAME;

    std::string stage;
    ResultIndicators indicators;

    explicit TreeResultStage(std::string stage) : stage(std::move(stage)) {}

    // calculate_time_sum of every indicator.
    void calculate_time_sum();

    // Adds every indicator of `other_stage` into this one (copies the missing
    // ones). Never returns an error.
    ErrorResult add_other_stage(const TreeResultStage& other_stage);

    TreeResultStage clone() const;

    // Writes one "ResultStage" element with the eleven indicators of
    // INDICATORS; a missing code is a fault.
    void node_to_xml(XmlEventWriter& writer) const;
};

}  // namespace verdane
