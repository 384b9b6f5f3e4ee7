#pragma once
// The eleven environmental indicators: their codes, the attribute names that
// carry them in a row, and the lookup by code.

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace verdane {

// The eleven indicator codes in their fixed order.
inline constexpr std::array<std::string_view, 11> INDICATORS = {
    "gwp", "odp", "pocp", "ap", "ep", "adpe", "adpf", "penr", "per", "senr", "ser"};

// The attribute names of the indicator fields, which also label their text-form
// entries: the codes of INDICATORS in upper case, in the same order.
inline constexpr std::array<std::string_view, 11> INDICATOR_ATTRIBUTES = {
    "GWP", "ODP", "POCP", "AP", "EP", "ADPE", "ADPF", "PENR", "PER", "SENR", "SER"};

// The place in INDICATORS of an indicator code, compared lower-cased and
// trimmed; none for any other text.
std::optional<std::size_t> indicator_index(std::string_view indicator_id);

}  // namespace verdane
