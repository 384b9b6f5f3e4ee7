// A growing text in memory of the malloc family.

#include "text_buffer.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <new>
#include <utility>

namespace verdane {

TextBuffer::TextBuffer(std::size_t capacity) {
    reserve_more(capacity);
}

TextBuffer::TextBuffer(TextBuffer&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)),
      size_(std::exchange(other.size_, 0)),
      capacity_(std::exchange(other.capacity_, 0)),
      ready_(std::exchange(other.ready_, 0)) {}

TextBuffer& TextBuffer::operator=(TextBuffer&& other) noexcept {
    if (this != &other) {
        std::free(data_);
        data_ = std::exchange(other.data_, nullptr);
        size_ = std::exchange(other.size_, 0);
        capacity_ = std::exchange(other.capacity_, 0);
        ready_ = std::exchange(other.ready_, 0);
    }
    return *this;
}

TextBuffer::~TextBuffer() {
    std::free(data_);
}

namespace {

// The text's pages are faulted in this many bytes at a time, ahead of the
// writing: one system call for a run of pages is far cheaper than a page fault
// for each of them, which is what a document of hundreds of megabytes would
// otherwise cost. It stays small beside the text, since memory faulted in
// counts as used.
constexpr std::size_t POPULATE_STEP = std::size_t{4} << 20;
constexpr std::size_t PAGE_SIZE = 4096;

}  // namespace

void TextBuffer::prepare(std::size_t more) {
    if (capacity_ - size_ < more + 1) {
        grow(more);
    }
    std::size_t ready = std::max(ready_, size_ + more + 1);
    if (capacity_ >= 2 * POPULATE_STEP) {
        const std::size_t target = std::min(capacity_, ready + POPULATE_STEP);
        const auto first = reinterpret_cast<std::uintptr_t>(data_) + ready;
        const std::uintptr_t start = (first + PAGE_SIZE - 1) & ~(PAGE_SIZE - 1);
        const std::uintptr_t end =
            (reinterpret_cast<std::uintptr_t>(data_) + target) & ~(PAGE_SIZE - 1);
        // Only advice: a system without MADV_POPULATE_WRITE (Linux before
        // 5.14, or C headers that lack it) faults the pages in one by one as
        // the text reaches them.
#ifdef MADV_POPULATE_WRITE
        if (start < end) {
            (void)madvise(reinterpret_cast<void*>(start), end - start, MADV_POPULATE_WRITE);
        }
#else
        static_cast<void>(start);
        static_cast<void>(end);
#endif
        ready = target;
    } else {
        ready = capacity_;
    }
    ready_ = ready;
}

void TextBuffer::grow(std::size_t more) {
    // Room for the text, `more` bytes and the closing NUL; at least doubled, so
    // that appending stays linear. realloc moves a large block by remapping
    // its pages, without copying them.
    const std::size_t limit = std::numeric_limits<std::size_t>::max() / 2;
    if (more > limit - size_) {
        throw std::bad_alloc();
    }
    std::size_t capacity = capacity_ < limit / 2 ? capacity_ * 2 : limit;
    if (capacity < size_ + more + 1) {
        capacity = size_ + more + 1;
    }
    void* grown = std::realloc(data_, capacity);
    if (grown == nullptr) {
        throw std::bad_alloc();
    }
    data_ = static_cast<char*>(grown);
    capacity_ = capacity;
    ready_ = std::min(ready_, capacity_);
}

char* TextBuffer::release() {
    reserve_more(0);
    data_[size_] = '\0';
    size_ = 0;
    capacity_ = 0;
    ready_ = 0;
    return std::exchange(data_, nullptr);
}

}  // namespace verdane
