#pragma once
// The results of one life-cycle stage: one indicator per code.

#include <cstddef>
#include <string>
#include <string_view>

#include "shared_error.h"
#include "small_map.h"
#include "tree_result_indicator.h"

namespace verdane {

class XmlEventWriter;

// Orders indicator codes by their place in INDICATORS; any other code comes
// after them, in insertion order.
struct IndicatorLess {
    static std::size_t rank(std::string_view code);
    bool operator()(std::string_view a, std::string_view b) const { return rank(a) < rank(b); }
};
using ResultIndicators = SmallMap<std::string, TreeResultIndicator, IndicatorLess>;

struct TreeResultStage {
    static constexpr std::string_view NODE_NAME = "ResultStage";

    std::string_view node_type = NODE_NAME;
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
