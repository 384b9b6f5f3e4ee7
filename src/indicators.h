#pragma once
// The eleven environmental indicators: their codes, the attribute names that
// carry them in a row, the lookups by code, and the code a result holds.

#include <array>
#include <cstddef>
#include <cstdint>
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

// The place of `code` in INDICATORS, compared exactly, or INDICATORS.size()
// for any other code.
std::size_t indicator_rank(std::string_view code);

// The code of one indicator result. A code of INDICATORS refers to its
// constant text, so the many results that hold one (every stage of every node
// holds all eleven) carry no text of their own; any other code is copied. It
// reads as the code's text.
class IndicatorCode {
  public:
    IndicatorCode() noexcept = default;
    explicit IndicatorCode(std::string_view code) { assign(code); }
    IndicatorCode(const IndicatorCode& other) { copy_from(other); }
    IndicatorCode(IndicatorCode&& other) noexcept { take(other); }
    IndicatorCode& operator=(const IndicatorCode& other);
    IndicatorCode& operator=(IndicatorCode&& other) noexcept;
    IndicatorCode& operator=(std::string_view code);
    ~IndicatorCode() { release(); }

    std::string_view view() const noexcept { return {data_, size_}; }
    operator std::string_view() const noexcept { return view(); }
    bool empty() const noexcept { return size_ == 0; }

    friend bool operator==(const IndicatorCode& code, std::string_view text) noexcept {
        return code.view() == text;
    }
    friend bool operator==(const IndicatorCode& left, const IndicatorCode& right) noexcept {
        return left.view() == right.view();
    }

  private:
    // Holds `code`, a copy of it unless it is one of INDICATORS. A code
    // longer than a result can name is a fault.
    void assign(std::string_view code);
    // Holds what `other` holds: the same constant text, or a copy of its own.
    void copy_from(const IndicatorCode& other);
    // Takes over what `other` holds and leaves it empty.
    void take(IndicatorCode& other) noexcept;
    void release() noexcept;

    const char* data_ = "";
    uint32_t size_ = 0;
    // Whether data_ is a copy of this code's own.
    bool owned_ = false;
};

}  // namespace verdane
