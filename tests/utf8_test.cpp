// Tests of the UTF-8 validator: valid texts, and the exact error text for
// every kind of faulty sequence.

#include "utf8.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace verdane {
namespace {

// An error text has two numbers. The index is the offset of the faulty sequence, which is also the
// length of the valid text before it. The byte count covers the bytes that could still begin a
// character, and is at least 1. In "a\xE2\x82z", E2 at index 1 and 82 fit together but z does not,
// so 2 bytes are reported from index 1. "Incomplete" is expected where the text ends while all
// bytes of the sequence still fit.
TEST(Utf8Test, NamesTheFirstFaultySequenceAndWhereTheValidPrefixEnds) {
    struct Case {
        const char* label;
        // Built from a plain literal, so it would stop at a zero byte; a row containing one needs
        // an explicit length.
        std::string bytes;
        std::optional<std::string> error;
    };
    // A hex escape swallows every hex digit after it, so text following one has to start with
    // another character, such as the z used here.
    const Case cases[] = {
        {"empty", "", std::nullopt},
        {"ASCII", "/data/project.xml", std::nullopt},
        {"two, three and four bytes", "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80", std::nullopt},
        {"last before the surrogates, first after them", "\xED\x9F\xBF\xEE\x80\x80", std::nullopt},
        {"smallest and largest of each length",
         "\xC2\x80\xE0\xA0\x80\xF0\x90\x80\x80\xF4\x8F\xBF\xBF", std::nullopt},
        {"a stray byte after valid text", "abc\xFF",
         "invalid utf-8 sequence of 1 bytes from index 3"},
        {"lone continuation byte", "\x80", "invalid utf-8 sequence of 1 bytes from index 0"},
        {"overlong two bytes", "a\xC0\xAF", "invalid utf-8 sequence of 1 bytes from index 1"},
        {"overlong two bytes, C1", "\xC1\xBF", "invalid utf-8 sequence of 1 bytes from index 0"},
        {"overlong three bytes", "\xE0\x80\xAF", "invalid utf-8 sequence of 1 bytes from index 0"},
        {"overlong four bytes", "\xF0\x80\x80\xAF",
         "invalid utf-8 sequence of 1 bytes from index 0"},
        {"surrogate", "ok\xED\xA0\x80", "invalid utf-8 sequence of 1 bytes from index 2"},
        {"above U+10FFFF", "\xF4\x90\x80\x80", "invalid utf-8 sequence of 1 bytes from index 0"},
        {"lead byte beyond F4", "\xF5\x80\x80\x80",
         "invalid utf-8 sequence of 1 bytes from index 0"},
        {"two-byte lead without continuation", "\xC3z",
         "invalid utf-8 sequence of 1 bytes from index 0"},
        {"three bytes broken at the third", "a\xE2\x82z",
         "invalid utf-8 sequence of 2 bytes from index 1"},
        {"four bytes broken at the fourth", "ab\xF0\x9F\x98z",
         "invalid utf-8 sequence of 3 bytes from index 2"},
        {"only the first fault counts", "\xC3\xA9\xFF\xFE",
         "invalid utf-8 sequence of 1 bytes from index 2"},
        {"text ends inside two bytes", "\xC3", "incomplete utf-8 byte sequence from index 0"},
        {"text ends inside three bytes", "x\xE2\x82",
         "incomplete utf-8 byte sequence from index 1"},
        {"text ends inside four bytes", "xy\xF0\x9F\x98",
         "incomplete utf-8 byte sequence from index 2"},
        {"a bad second byte at the end is invalid, not incomplete", "\xE0\x80",
         "invalid utf-8 sequence of 1 bytes from index 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // An empty optional equals no string, not even an empty one, so a valid text must yield no
        // error at all.
        EXPECT_EQ(utf8_error(c.bytes), c.error);
    }
}

}  // namespace
}  // namespace verdane
