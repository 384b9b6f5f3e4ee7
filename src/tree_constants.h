#pragma once
// The constants that the tree, its calculations and its results share.

#include <array>
#include <cstdint>
#include <string_view>

namespace verdane {

inline constexpr std::string_view STAGE_A1_3 = "a1_3";
inline constexpr std::string_view STAGE_B4 = "b4";
inline constexpr std::string_view STAGE_B4_A = "b4_a";
inline constexpr std::string_view STAGE_B4_C = "b4_c";
inline constexpr std::string_view STAGE_B6 = "b6";
inline constexpr std::string_view STAGE_C3 = "c3";
inline constexpr std::string_view STAGE_C4 = "c4";
inline constexpr std::string_view STAGE_D = "d";
inline constexpr std::string_view STAGE_SUM = "sum";

// The stages that make up "sum".
inline constexpr std::array<std::string_view, 6> STAGE_SUM_LIST = {STAGE_A1_3, STAGE_B4, STAGE_B6,
                                                                   STAGE_C3,   STAGE_C4, STAGE_D};

// The stages that travel up the tree: the six of "sum" and "sum" itself.
inline constexpr std::array<std::string_view, 7> STAGE_HIERARCHY_LIST = {
    STAGE_A1_3, STAGE_B4, STAGE_B6, STAGE_C3, STAGE_C4, STAGE_D, STAGE_SUM};

// The year key under which an indicator holds its total over all years.
inline constexpr uint32_t FINAL_YEAR = 9999;

// The final years of the calculation period in which no replacement is booked.
inline constexpr uint32_t NO_REPLACEMENTS_PERIOD = 5;

}  // namespace verdane
