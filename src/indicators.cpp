// The eleven environmental indicators: their codes, the attribute names that
// carry them in a row, and the lookups by code and by attribute name.

#include "indicators.h"

#include <string>

#include "lower_trim.h"

namespace verdane {
namespace {

// Whether `name` is `code` with every letter in upper case.
constexpr bool is_upper_case_of(std::string_view name, std::string_view code) {
    if (name.size() != code.size()) {
        return false;
    }
    for (size_t i = 0; i < code.size(); ++i) {
        const char c = code[i];
        if (name[i] != (c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c)) {
            return false;
        }
    }
    return true;
}

// The two code lists must stay the same codes in the same order.
constexpr bool attributes_match_codes() {
    for (size_t i = 0; i < INDICATORS.size(); ++i) {
        if (!is_upper_case_of(INDICATOR_ATTRIBUTES[i], INDICATORS[i])) {
            return false;
        }
    }
    return true;
}
static_assert(INDICATOR_ATTRIBUTES.size() == INDICATORS.size() && attributes_match_codes());

}  // namespace

std::optional<size_t> indicator_index(std::string_view indicator_id) {
    const std::string code = lower_trim(indicator_id);
    for (size_t i = 0; i < INDICATORS.size(); ++i) {
        if (code == INDICATORS[i]) {
            return i;
        }
    }
    return std::nullopt;
}

}  // namespace verdane
