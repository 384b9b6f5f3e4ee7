// The results of one tree node: stages, indicators and years, and two weights.

#include "tree_results.h"

#include <array>
#include <span>

#include "fault.h"
#include "tree_constants.h"
#include "xml_writer.h"

namespace verdane {

namespace {

// Adds the stages under `keys` that `stages` holds into `target`, in the order
// of `keys`; `found` tells whether any of them was held.
ErrorResult add_listed_stages(const ResultStages& stages, std::span<const std::string_view> keys,
                              TreeResultStage& target, bool& found) {
    found = false;
    for (std::string_view key : keys) {
        if (const TreeResultStage* source = stages.find(key)) {
            if (ErrorResult error = target.add_other_stage(*source)) {
                return error;
            }
            found = true;
        }
    }
    return std::nullopt;
}

// Parent's value plus child's value when both are present, else the one present.
std::optional<double> add_weights(std::optional<double> own, std::optional<double> other) {
    if (own && other) {
        return *own + *other;
    }
    return own ? own : other;
}

}  // namespace

void TreeResults::calculate_time_sum() {
    for (auto& entry : stages) {
        entry.value.calculate_time_sum();
    }
}

ErrorResult TreeResults::calculate_stage_sums() {
    if (ErrorResult error = calculate_b4_stage_sum()) {
        return error;
    }
    return calculate_final_stage_sum();
}

ErrorResult TreeResults::calculate_b4_stage_sum() {
    constexpr std::array<std::string_view, 2> PARTS = {STAGE_B4_A, STAGE_B4_C};
    TreeResultStage b4{std::string(STAGE_B4)};
    bool found = false;
    if (ErrorResult error = add_listed_stages(stages, PARTS, b4, found)) {
        return error;
    }
    // Without either part an existing "b4" stays as it is; with one, the new
    // stage replaces it (its former content is not added).
    if (found) {
        stages.insert_or_assign(std::string(STAGE_B4), std::move(b4));
    }
    return std::nullopt;
}

ErrorResult TreeResults::calculate_final_stage_sum() {
    TreeResultStage sum{std::string(STAGE_SUM)};
    bool found = false;
    if (ErrorResult error = add_listed_stages(stages, STAGE_SUM_LIST, sum, found)) {
        return error;
    }
    // "sum" is stored always, empty when none of its stages is held.
    stages.insert_or_assign(std::string(STAGE_SUM), std::move(sum));
    return std::nullopt;
}

ErrorResult TreeResults::add_other_results(const TreeResults& other_results) {
    // Only the stages of STAGE_HIERARCHY_LIST travel up: "b4_a" and "b4_c"
    // stay on the node that calculated them.
    for (std::string_view key : STAGE_HIERARCHY_LIST) {
        const TreeResultStage* other = other_results.stages.find(key);
        if (other == nullptr) {
            continue;
        }
        if (TreeResultStage* existing = stages.find(key)) {
            if (ErrorResult error = existing->add_other_stage(*other)) {
                return error;
            }
        } else {
            stages.insert_or_assign(std::string(key), other->clone());
        }
    }
    weight = add_weights(weight, other_results.weight);
    demo_weight = add_weights(demo_weight, other_results.demo_weight);
    return std::nullopt;
}

void TreeResults::node_to_xml(XmlEventWriter& writer) const {
    xml_start_strict(writer, NODE_NAME);
    // ResultStages keeps its keys in ascending byte order.
    for (const auto& entry : stages) {
        entry.value.node_to_xml(writer);
    }
    xml_end_strict(writer, NODE_NAME);
}

}  // namespace verdane
