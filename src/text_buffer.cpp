// A growing text in memory of the malloc family.

#include "text_buffer.h"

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
      capacity_(std::exchange(other.capacity_, 0)) {}

TextBuffer& TextBuffer::operator=(TextBuffer&& other) noexcept {
    if (this != &other) {
        std::free(data_);
        data_ = std::exchange(other.data_, nullptr);
        size_ = std::exchange(other.size_, 0);
        capacity_ = std::exchange(other.capacity_, 0);
    }
    return *this;
}

TextBuffer::~TextBuffer() {
    std::free(data_);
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
}

char* TextBuffer::release() {
    reserve_more(0);
    data_[size_] = '\0';
    size_ = 0;
    capacity_ = 0;
    return std::exchange(data_, nullptr);
}

}  // namespace verdane
