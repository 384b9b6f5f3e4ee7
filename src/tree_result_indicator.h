#pragma once
// The yearly values of one indicator, with the total under FINAL_YEAR.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>
#include <span>
#include <string>
#include <string_view>

#include "indicators.h"
#include "small_map.h"
#include "tree_result_year.h"

namespace verdane {

class XmlEventWriter;

// The years of one indicator in ascending order, so FINAL_YEAR comes after
// every calendar year: one contiguous run of (year, value), found by
// bisection, appended to at its end and merged with another in one pass. Most
// indicators of a tree hold one year and the total, so two entries fit in the
// object itself and only longer runs take memory of their own.
class ResultYears {
  public:
    // What iterating visits: the year as the key and its entry as the value.
    template <class Year>
    using Iterator = KeyedIterator<Year, uint32_t, &TreeResultYear::year>;

    ResultYears() = default;
    ResultYears(const ResultYears& other);
    ResultYears(ResultYears&& other) noexcept;
    ResultYears& operator=(const ResultYears& other);
    ResultYears& operator=(ResultYears&& other) noexcept;
    ~ResultYears();

    const TreeResultYear* find(uint32_t year) const;
    TreeResultYear* find(uint32_t year);
    bool contains(uint32_t year) const { return find(year) != nullptr; }

    // Stores `value` under `year`, replacing a value stored there before.
    void insert_or_assign(uint32_t year, TreeResultYear value);

    // Adds every year of `other`: a year held by both holds other's value plus
    // this one's, the others are copied.
    void add(const ResultYears& other);

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    std::span<const TreeResultYear> entries() const { return {data(), size_}; }
    Iterator<const TreeResultYear> begin() const { return Iterator<const TreeResultYear>(data()); }
    Iterator<const TreeResultYear> end() const {
        return Iterator<const TreeResultYear>(data() + size_);
    }
    Iterator<TreeResultYear> begin() { return Iterator<TreeResultYear>(data()); }
    Iterator<TreeResultYear> end() { return Iterator<TreeResultYear>(data() + size_); }

  private:
    static constexpr uint32_t INLINE_CAPACITY = 2;

    bool is_inline() const { return capacity_ == INLINE_CAPACITY; }
    // Bytes hold trivially copyable entries as objects once they are written.
    const TreeResultYear* inline_entries() const {
        return std::launder(reinterpret_cast<const TreeResultYear*>(inline_));
    }
    TreeResultYear* inline_entries() {
        return std::launder(reinterpret_cast<TreeResultYear*>(inline_));
    }
    // A longer run's address is kept in the same bytes.
    TreeResultYear* heap() const {
        TreeResultYear* entries;
        std::memcpy(&entries, inline_, sizeof entries);
        return entries;
    }
    void set_heap(TreeResultYear* entries) { std::memcpy(inline_, &entries, sizeof entries); }
    const TreeResultYear* data() const { return is_inline() ? inline_entries() : heap(); }
    TreeResultYear* data() { return is_inline() ? inline_entries() : heap(); }
    // Room for `count` entries; the entries held stay as they are.
    void reserve(std::size_t count);
    // Replaces the entries by `count` entries from `from`.
    void assign(const TreeResultYear* from, std::size_t count);

    uint32_t size_ = 0;
    uint32_t capacity_ = INLINE_CAPACITY;
    // The entries while they fit, else the address of their own memory.
    alignas(TreeResultYear) std::byte inline_[INLINE_CAPACITY * sizeof(TreeResultYear)];
};

struct TreeResultIndicator {
    static constexpr std::string_view NODE_NAME = "ResultIndicator";
    static constexpr std::string_view node_type = NODE_NAME;

    IndicatorCode indicator;
    ResultYears years;

    explicit TreeResultIndicator(std::string_view indicator) : indicator(indicator) {}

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
