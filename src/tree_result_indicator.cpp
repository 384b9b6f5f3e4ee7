// The yearly values of one indicator, with the total under FINAL_YEAR.

#include "tree_result_indicator.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>
#include <type_traits>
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

// The entries are trivially copyable, so they move with memcpy and their
// memory comes from the malloc family, where it can grow in place.
static_assert(std::is_trivially_copyable_v<TreeResultYear>);

ResultYears::ResultYears(const ResultYears& other) {
    assign(other.data(), other.size_);
}

ResultYears::ResultYears(ResultYears&& other) noexcept
    : size_(other.size_), capacity_(other.capacity_) {
    // Inline entries or the address of the heap run: the same bytes either way.
    std::memcpy(inline_, other.inline_, sizeof inline_);
    other.capacity_ = INLINE_CAPACITY;
    other.size_ = 0;
}

ResultYears& ResultYears::operator=(const ResultYears& other) {
    if (this != &other) {
        assign(other.data(), other.size_);
    }
    return *this;
}

ResultYears& ResultYears::operator=(ResultYears&& other) noexcept {
    if (this != &other) {
        this->~ResultYears();
        new (this) ResultYears(std::move(other));
    }
    return *this;
}

ResultYears::~ResultYears() {
    if (!is_inline()) {
        std::free(heap());
    }
}

void ResultYears::reserve(std::size_t count) {
    if (count <= capacity_) {
        return;
    }
    if (count > std::numeric_limits<uint32_t>::max()) {
        throw std::bad_alloc();
    }
    std::size_t capacity = std::max<std::size_t>(count, std::size_t{capacity_} * 2);
    capacity = std::min<std::size_t>(capacity, std::numeric_limits<uint32_t>::max());
    void* grown = is_inline() ? std::malloc(capacity * sizeof(TreeResultYear))
                              : std::realloc(heap(), capacity * sizeof(TreeResultYear));
    if (grown == nullptr) {
        throw std::bad_alloc();
    }
    if (is_inline()) {
        std::memcpy(grown, inline_, std::size_t{size_} * sizeof(TreeResultYear));
    }
    set_heap(static_cast<TreeResultYear*>(grown));
    capacity_ = static_cast<uint32_t>(capacity);
}

void ResultYears::assign(const TreeResultYear* from, std::size_t count) {
    size_ = 0;
    reserve(count);
    if (count != 0) {
        std::memcpy(static_cast<void*>(data()), from, count * sizeof(TreeResultYear));
    }
    size_ = static_cast<uint32_t>(count);
}

const TreeResultYear* ResultYears::find(uint32_t year) const {
    const TreeResultYear* first = data();
    const TreeResultYear* last = first + size_;
    const TreeResultYear* at = std::lower_bound(first, last, year, year_before);
    return at != last && at->year == year ? at : nullptr;
}

TreeResultYear* ResultYears::find(uint32_t year) {
    return const_cast<TreeResultYear*>(std::as_const(*this).find(year));
}

void ResultYears::insert_or_assign(uint32_t year, TreeResultYear value) {
    TreeResultYear* first = data();
    // The calculations book their years mostly in ascending order.
    TreeResultYear* at = size_ == 0 || first[size_ - 1].year < year
                             ? first + size_
                             : std::lower_bound(first, first + size_, year, year_before);
    if (at != first + size_ && at->year == year) {
        *at = value;
        return;
    }
    const auto index = static_cast<std::size_t>(at - first);
    reserve(std::size_t{size_} + 1);
    TreeResultYear* entries = data();
    std::memmove(static_cast<void*>(entries + index + 1), entries + index,
                 (size_ - index) * sizeof(TreeResultYear));
    entries[index] = value;
    ++size_;
}

void ResultYears::add(const ResultYears& other) {
    const TreeResultYear* theirs = other.data();
    const std::size_t their_count = other.size_;
    if (size_ == 0) {
        assign(theirs, their_count);
        return;
    }
    // In place while every year of `other` is one of ours, the common case.
    TreeResultYear* ours = data();
    std::size_t i = 0;
    std::size_t j = 0;
    while (j < their_count) {
        while (i < size_ && ours[i].year < theirs[j].year) {
            ++i;
        }
        if (i == size_ || ours[i].year != theirs[j].year) {
            break;
        }
        ours[i].value = theirs[j].value + ours[i].value;
        ++i;
        ++j;
    }
    if (j == their_count) {
        return;
    }
    // Otherwise one merge of the rest into a new run.
    ResultYears merged;
    merged.reserve(size_ + (their_count - j));
    TreeResultYear* out = merged.data();
    std::size_t n = 0;
    for (std::size_t k = 0; k < i; ++k) {
        out[n++] = ours[k];
    }
    while (i < size_ && j < their_count) {
        if (ours[i].year < theirs[j].year) {
            out[n++] = ours[i++];
        } else if (theirs[j].year < ours[i].year) {
            out[n++] = theirs[j++];
        } else {
            out[n++] = TreeResultYear(ours[i].year, theirs[j].value + ours[i].value);
            ++i;
            ++j;
        }
    }
    while (i < size_) {
        out[n++] = ours[i++];
    }
    while (j < their_count) {
        out[n++] = theirs[j++];
    }
    merged.size_ = static_cast<uint32_t>(n);
    *this = std::move(merged);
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
