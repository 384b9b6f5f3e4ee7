// The eleven environmental indicators: their codes, the attribute names that
// carry them in a row, the lookups by code, and the code a result holds.

#include "indicators.h"

#include <cstring>
#include <limits>
#include <string>

#include "fault.h"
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

std::size_t indicator_rank(std::string_view code) {
    // Codes are two to four letters: the length and the first letter settle
    // almost every comparison before the rest is compared (the length test
    // comes first, so an empty text has no first letter to read).
    for (std::size_t index = 0; index < INDICATORS.size(); ++index) {
        const std::string_view candidate = INDICATORS[index];
        if (candidate.size() == code.size() && candidate.front() == code.front() &&
            candidate == code) {
            return index;
        }
    }
    return INDICATORS.size();
}

IndicatorCode& IndicatorCode::operator=(const IndicatorCode& other) {
    if (this != &other) {
        IndicatorCode copy(other);
        release();
        take(copy);
    }
    return *this;
}

IndicatorCode& IndicatorCode::operator=(IndicatorCode&& other) noexcept {
    if (this != &other) {
        release();
        take(other);
    }
    return *this;
}

IndicatorCode& IndicatorCode::operator=(std::string_view code) {
    // The new text is in place before the old one goes, so a failing copy
    // leaves the code as it was.
    IndicatorCode copy(code);
    release();
    take(copy);
    return *this;
}

void IndicatorCode::assign(std::string_view code) {
    if (code.empty()) {
        return;
    }
    if (const std::size_t rank = indicator_rank(code); rank < INDICATORS.size()) {
        data_ = INDICATORS[rank].data();
        size_ = static_cast<uint32_t>(INDICATORS[rank].size());
        return;
    }
    if (code.size() > std::numeric_limits<uint32_t>::max()) {
        fault("an indicator code of " + std::to_string(code.size()) + " bytes is too long");
    }
    char* copy = new char[code.size()];
    std::memcpy(copy, code.data(), code.size());
    data_ = copy;
    size_ = static_cast<uint32_t>(code.size());
    owned_ = true;
}

void IndicatorCode::copy_from(const IndicatorCode& other) {
    if (other.owned_) {
        assign(other.view());
        return;
    }
    data_ = other.data_;
    size_ = other.size_;
}

void IndicatorCode::take(IndicatorCode& other) noexcept {
    data_ = other.data_;
    size_ = other.size_;
    owned_ = other.owned_;
    other.data_ = "";
    other.size_ = 0;
    other.owned_ = false;
}

void IndicatorCode::release() noexcept {
    if (owned_) {
        delete[] data_;
    }
}

}  // namespace verdane
