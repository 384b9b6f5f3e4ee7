#pragma once
// The results of one tree node: stages, indicators and years, and two weights.

#include <optional>
#include <string>
#include <string_view>

#include "shared_error.h"
#include "small_map.h"
#include "tree_result_stage.h"

namespace verdane {

class XmlEventWriter;

// Stage keys in ascending byte order.
struct StageLess {
    bool operator()(std::string_view a, std::string_view b) const { return a < b; }
};
using ResultStages = SmallMap<std::string, TreeResultStage, StageLess>;

struct TreeResults {
    static constexpr std::string_view NODE_NAME = "Results";

    static constexpr std::string_view node_type = NODE_NAME;
    ResultStages stages;
    std::optional<double> weight;
    std::optional<double> demo_weight;

    TreeResults() = default;

    // Adds the total of every indicator of every stage under FINAL_YEAR.
    void calculate_time_sum();

    // Derives "b4" from "b4_a" and "b4_c", then "sum" from STAGE_SUM_LIST.
    // Never returns an error.
    ErrorResult calculate_stage_sums();
    ErrorResult calculate_b4_stage_sum();
    ErrorResult calculate_final_stage_sum();

    // Adds a child's results: the stages of STAGE_HIERARCHY_LIST and both
    // weights. Never returns an error.
    ErrorResult add_other_results(const TreeResults& other_results);

    // Writes the "Results" block: stages in ascending key order.
    void node_to_xml(XmlEventWriter& writer) const;
};

}  // namespace verdane
