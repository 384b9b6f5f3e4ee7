// Tests of the growing text buffer: growth keeps the text, release hands over a
// NUL-terminated text of the malloc family.

#include "text_buffer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

namespace verdane {
namespace {

TEST(TextBuffer, GrowsFarPastItsCapacityAndKeepsEveryByte) {
    // From no room at all to several megabytes, past the sizes where the
    // memory comes from elsewhere and is faulted in ahead of the text.
    TextBuffer buffer(0);
    std::string expected;
    for (int i = 0; expected.size() < (std::size_t{12} << 20); ++i) {
        const std::string number = std::to_string(i) + ",";
        buffer.append(number);
        expected += number;
        if (i % 1000 == 0) {
            buffer.reserve_more(5000);
            char* cursor = buffer.cursor();
            std::memset(cursor, 'x', 5000);
            buffer.set_end(cursor + 5000);
            expected.append(5000, 'x');
        }
    }
    ASSERT_EQ(buffer.size(), expected.size());
    EXPECT_TRUE(buffer.view() == expected);

    char* text = buffer.release();
    EXPECT_EQ(std::strlen(text), expected.size());
    EXPECT_EQ(buffer.size(), 0u);
    std::free(text);
}

TEST(TextBuffer, ReleasesAnEmptyTextAndMovesItsMemory) {
    TextBuffer empty;
    char* text = empty.release();
    ASSERT_NE(text, nullptr);
    EXPECT_STREQ(text, "");
    std::free(text);

    TextBuffer source(16);
    source.append("document");
    TextBuffer moved = std::move(source);
    EXPECT_EQ(moved.view(), "document");
    EXPECT_EQ(source.size(), 0u);  // NOLINT(bugprone-use-after-move): moved-from is empty
    source = std::move(moved);
    source.push_back('!');
    text = source.release();
    EXPECT_STREQ(text, "document!");
    std::free(text);
}

}  // namespace
}  // namespace verdane
