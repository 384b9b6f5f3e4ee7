// The yearly values of one indicator, with the total under FINAL_YEAR.

#include "tree_result_indicator.h"

#include <algorithm>
#include <utility>

#include "fault.h"
#include "tree_constants.h"
#include "xml_writer.h"

namespace verdane {

namespace {

bool year_before(const TreeResultYear& entry, uint32_t year) {
    return entry.year < year;
}

}  // namespace

const TreeResultYear* ResultYears::find(uint32_t year) const {
    const auto at = std::lower_bound(years_.begin(), years_.end(), year, year_before);
    return at != years_.end() && at->year == year ? &*at : nullptr;
}

TreeResultYear* ResultYears::find(uint32_t year) {
    return const_cast<TreeResultYear*>(std::as_const(*this).find(year));
}

void ResultYears::insert_or_assign(uint32_t year, TreeResultYear value) {
    // The calculations book their years mostly in ascending order.
    if (years_.empty() || years_.back().year < year) {
        years_.push_back(value);
        return;
    }
    const auto at = std::lower_bound(years_.begin(), years_.end(), year, year_before);
    if (at != years_.end() && at->year == year) {
        *at = value;
    } else {
        years_.insert(at, value);
    }
}

void ResultYears::add(const ResultYears& other) {
    const std::vector<TreeResultYear>& theirs = other.years_;
    if (years_.empty()) {
        years_ = theirs;
        return;
    }
    // In place while every year of `other` is one of ours, the common case.
    std::size_t i = 0;
    std::size_t j = 0;
    while (j < theirs.size()) {
        while (i < years_.size() && years_[i].year < theirs[j].year) {
            ++i;
        }
        if (i == years_.size() || years_[i].year != theirs[j].year) {
            break;
        }
        years_[i].value = theirs[j].value + years_[i].value;
        ++i;
        ++j;
    }
    if (j == theirs.size()) {
        return;
    }
    // Otherwise one merge of the rest into a new run.
    std::vector<TreeResultYear> merged;
    merged.reserve(years_.size() + (theirs.size() - j));
    merged.insert(merged.end(), years_.begin(), years_.begin() + static_cast<std::ptrdiff_t>(i));
    while (i < years_.size() && j < theirs.size()) {
        if (years_[i].year < theirs[j].year) {
            merged.push_back(years_[i++]);
        } else if (theirs[j].year < years_[i].year) {
            merged.push_back(theirs[j++]);
        } else {
            merged.emplace_back(years_[i].year, theirs[j].value + years_[i].value);
            ++i;
            ++j;
        }
    }
    merged.insert(merged.end(), years_.begin() + static_cast<std::ptrdiff_t>(i), years_.end());
    merged.insert(merged.end(), theirs.begin() + static_cast<std::ptrdiff_t>(j), theirs.end());
    years_ = std::move(merged);
}

void TreeResultIndicator::calculate_time_sum() {
    // The years are visited in ascending order, so the total is always added
    // up in the same order and its last bits never change between calls.
    // A value already held under FINAL_YEAR is counted, then replaced.
    double total = 0.0;
    for (const TreeResultYear& entry : years.entries()) {
        total += entry.value;
    }
    years.insert_or_assign(FINAL_YEAR, TreeResultYear(FINAL_YEAR, total));
}

void TreeResultIndicator::add_other_indicator(const TreeResultIndicator& other_indicator) {
    years.add(other_indicator.years);
}

// Every field is held by value, so the member-wise copy is already deep.
TreeResultIndicator TreeResultIndicator::clone() const {
    return *this;
}

void TreeResultIndicator::node_to_xml(XmlEventWriter& writer) const {
    xml_start_strict(writer, NODE_NAME, {xml_text("indicator", indicator)});
    for (const TreeResultYear& entry : years.entries()) {
        entry.node_to_xml(writer);
    }
    xml_end_strict(writer, NODE_NAME);
}

}  // namespace verdane
