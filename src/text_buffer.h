#pragma once
// A growing text in memory of the malloc family, so that a finished document
// can be handed to a C host as it stands and released with free().

#include <cstddef>
#include <string>
#include <string_view>

namespace verdane {

class TextBuffer {
  public:
    TextBuffer() = default;
    // Starts an empty text with room for `capacity` bytes.
    explicit TextBuffer(std::size_t capacity);
    TextBuffer(TextBuffer&& other) noexcept;
    TextBuffer& operator=(TextBuffer&& other) noexcept;
    TextBuffer(const TextBuffer&) = delete;
    TextBuffer& operator=(const TextBuffer&) = delete;
    ~TextBuffer();

    // Makes room for `more` bytes after the text; throws std::bad_alloc when
    // the memory cannot be had.
    void reserve_more(std::size_t more) {
        if (ready_ - size_ < more + 1) {
            prepare(more);
        }
    }
    // Where the next byte goes; `reserve_more` says how many may follow.
    char* cursor() { return data_ + size_; }
    // The text now ends at `end`, within the room reserved.
    void set_end(char* end) { size_ = static_cast<std::size_t>(end - data_); }

    void append(std::string_view text) {
        reserve_more(text.size());
        text.copy(cursor(), text.size());
        size_ += text.size();
    }
    void push_back(char c) {
        reserve_more(1);
        data_[size_++] = c;
    }

    std::size_t size() const { return size_; }
    std::string_view view() const { return {data_, size_}; }

    // Ends the text with a NUL and hands its memory over, to be released with
    // free(); the buffer is empty afterwards. Throws std::bad_alloc when not
    // even the NUL of an empty text can be allocated.
    char* release();

  private:
    // Grows the memory where it is short of `more` bytes and faults in the
    // next pages ahead of the text.
    void prepare(std::size_t more);
    void grow(std::size_t more);

    char* data_ = nullptr;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
    // The bytes up to here are allocated and faulted in: at most capacity_.
    std::size_t ready_ = 0;
};

}  // namespace verdane
