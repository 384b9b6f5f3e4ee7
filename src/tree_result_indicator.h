#pragma once
// The yearly values of one indicator, with the total under FINAL_YEAR.

#include <cstdint>
#include <string>
#include <string_view>

#include "small_map.h"
#include "tree_result_year.h"

namespace verdane {

class XmlEventWriter;

struct YearLess {
    bool operator()(uint32_t a, uint32_t b) const { return a < b; }
};
// Years in ascending order, so FINAL_YEAR comes after every calendar year.
using ResultYears = SmallMap<uint32_t, TreeResultYear, YearLess>;

struct TreeResultIndicator {
    static constexpr std::string_view NODE_NAME = "ResultIndicator";

    std::string_view node_type = NODE_NAME;
    std::string indicator;
    ResultYears years;

    explicit TreeResultIndicator(std::string indicator) : indicator(std::move(indicator)) {}

    // Stores the sum of all years held now (FINAL_YEAR included), added in
    // ascending year order from 0.0, under FINAL_YEAR.
    void calculate_time_sum();

    // Adds every year of `other_indicator` into this one: common years hold
    // the sum, the others are copied.
    void add_other_indicator(const TreeResultIndicator& other_indicator);

    TreeResultIndicator clone() const;

    // Writes one "ResultIndicator" element with its years in ascending order.
    void node_to_xml(XmlEventWriter& writer) const;
};

}  // namespace verdane
