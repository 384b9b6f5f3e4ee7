// Tests of the JSON writer: number, integer and string forms, separators, arrays and maps.

#include "json_writer.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "number_text.h"

namespace verdane {
namespace {

// Gives `write` a fresh writer and returns the finished text. No separator state or remembered
// number passes from one call to the next, so a test that depends on remembered numbers has to
// make all its writes inside a single callback.
template <class Write>
std::string written(Write write) {
    JsonWriter writer(0);
    write(writer);
    // The text is copied into a std::string in the same statement that takes it. A view returned
    // instead could point into something that ends with this function.
    return std::string(std::move(writer).take().view());
}

TEST(JsonWriter, NumbersArePositionalWithAFractionAndNullWhenNotFinite) {
    struct Case {
        double value;
        const char* expected;
    };
    // The table fixes the form of the digits. Whole values get ".0", minus zero loses its sign,
    // and large or small magnitudes are spelled out with zeros instead of an exponent: -1.25e-10
    // becomes "-0." followed by nine zeros and then 125.
    const double inf = std::numeric_limits<double>::infinity();
    // 1e23 is held as 99999999999999991611392: it is written with its shortest
    // digits and zeros, not with its exact digits.
    const Case cases[] = {
        {3.0, "3.0"},
        {150.0, "150.0"},
        {0.5, "0.5"},
        {0.0, "0.0"},
        {-0.0, "0.0"},
        {-2.25, "-2.25"},
        {0.1, "0.1"},
        {1e21, "1000000000000000000000.0"},
        {1e-7, "0.0000001"},
        {std::nan(""), "null"},
        {1e23, "100000000000000000000000.0"},
        {-1.25e-10, "-0.000000000125"},
        {inf, "null"},
        {-inf, "null"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(written([&](JsonWriter& w) { w.number(c.value); }), c.expected);
    }
}

TEST(JsonWriter, RepeatedAndCollidingNumbersAreWrittenAsTheFirstTime) {
    // Values that repeat, values whose bits differ in one place, and more
    // distinct values than the writer remembers: every one must come out as
    // its own JSON form, whether it was remembered or formatted again.
    std::vector<double> values;
    // Each round adds four values, so the list holds 20000 before the repeats are appended.
    for (int i = 0; i < 5000; ++i) {
        values.push_back(i * 0.1);
        // Adding i to the bit pattern of 1.5 steps through neighbouring doubles. With i below 5000
        // only the low mantissa bits change, so the sign and exponent stay those of 1.5.
        values.push_back(std::bit_cast<double>(std::bit_cast<uint64_t>(1.5) + i));
        values.push_back(1e-300 * i);
        // The size is 4i + 3 at this point, so the index is 2i + 1. Round 0 negates values[1] and
        // adds -1.5; round 1 negates values[3], which is that -1.5, and adds 1.5 again.
        values.push_back(-values[values.size() / 2]);
    }
    for (int pass = 0; pass < 2; ++pass) {
        // The loop walks the vector it is growing. It still ends, because i moves 97 places for
        // each element added: the first pass appends 209 values and the second 211.
        for (std::size_t i = 0; i < values.size(); i += 97) {
            values.push_back(values[i]);
        }
    }
    // All values go through one writer, so numbers remembered early in the array can be met again
    // later in it.
    const std::string document = written([&](JsonWriter& w) {
        w.begin_array();
        for (double value : values) {
            w.number(value);
        }
        w.end_array();
    });
    std::string expected = "[";
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i != 0) {
            expected += ',';
        }
        // The expected text formats each value afresh with append_json_f64. This test therefore
        // checks that the writer agrees with that function; the digits themselves are fixed by the
        // table in the test above.
        append_json_f64(expected, values[i]);
    }
    expected += ']';
    EXPECT_EQ(document, expected);
}

TEST(JsonWriter, IntegersAreExactDecimals) {
    EXPECT_EQ(written([](JsonWriter& w) { w.integer(uint32_t{0}); }), "0");
    EXPECT_EQ(written([](JsonWriter& w) { w.integer(std::numeric_limits<uint32_t>::max()); }),
              "4294967295");
    // The smallest int32_t has no positive counterpart in its own type, so negating it there
    // before writing the digits would overflow.
    EXPECT_EQ(written([](JsonWriter& w) { w.integer(std::numeric_limits<int32_t>::min()); }),
              "-2147483648");
    EXPECT_EQ(written([](JsonWriter& w) { w.integer(int32_t{7}); }), "7");
    // Above 2^53 a double would round these; the writer must not.
    EXPECT_EQ(written([](JsonWriter& w) { w.integer((uint64_t{1} << 53) + 1); }),
              "9007199254740993");
    EXPECT_EQ(written([](JsonWriter& w) { w.integer(std::numeric_limits<uint64_t>::max()); }),
              "18446744073709551615");
}

TEST(JsonWriter, EscapesEveryControlByteTheQuoteTheBackslashAndDelete) {
    std::string controls;
    for (int byte = 0x00; byte <= 0x1F; ++byte) {
        // The first byte added is zero. The std::string carries its length, so the text does not
        // end there.
        controls += static_cast<char>(byte);
    }
    EXPECT_EQ(written([&](JsonWriter& w) { w.string(controls); }),
              R"("\u0000\u0001\u0002\u0003\u0004\u0005\u0006\u0007\b\t\n\u000b\f\r\u000e\u000f)"
              R"(\u0010\u0011\u0012\u0013\u0014\u0015\u0016\u0017\u0018\u0019\u001a\u001b\u001c)"
              R"(\u001d\u001e\u001f")");

    struct Case {
        std::string_view text;
        const char* expected;
    };
    // Bytes from 0x80 up pass through unchanged even where they are not valid UTF-8, and the slash
    // stays bare, while 0x7f is escaped. The case with a zero byte gives its length of 3, since a
    // view made from the plain literal would stop after "a".
    const Case cases[] = {
        {"", R"("")"},
        {"plain text", R"("plain text")"},
        {"\"", R"("\"")"},
        {"\\", R"("\\")"},
        {"\x7f", R"("\u007f")"},
        {"a/b", R"("a/b")"},
        {"\xc3\xa9", "\"\xc3\xa9\""},                  // é
        {"\xf0\x9f\x8f\xa0", "\"\xf0\x9f\x8f\xa0\""},  // an emoji, four bytes
        {"\x80\xff", "\"\x80\xff\""},                  // other high bytes pass too
        {"say \"hi\"\\\tnow", R"("say \"hi\"\\\tnow")"},
        {std::string_view("a\0b", 3), R"("a\u0000b")"},
        {"ends with\n", R"("ends with\n")"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(written([&](JsonWriter& w) { w.string(c.text); }), c.expected);
    }
}

TEST(JsonWriter, BooleansAndNull) {
    EXPECT_EQ(written([](JsonWriter& w) {
                  w.begin_array();
                  w.boolean(true);
                  w.boolean(false);
                  w.null();
                  w.end_array();
              }),
              "[true,false,null]");
}

TEST(JsonWriter, ArraysSeparateTheirElements) {
    EXPECT_EQ(written([](JsonWriter& w) {
                  w.begin_array();
                  w.end_array();
              }),
              "[]");
    // The callbacks never ask for a comma. The writer has to place one after a nested container
    // closes, as between "[]" and "[1", and none before the first element of a container just
    // opened.
    EXPECT_EQ(written([](JsonWriter& w) {
                  w.begin_array();
                  w.begin_array();
                  w.end_array();
                  w.begin_array();
                  w.integer(uint32_t{1});
                  w.string("x");
                  w.end_array();
                  w.begin_object();
                  w.end_object();
                  w.number(2.0);
                  w.end_array();
              }),
              R"([[],[1,"x"],{},2.0])");
}

TEST(JsonWriter, ObjectsAndMapsQuoteEveryKeyAndNeverTheValues) {
    EXPECT_EQ(written([](JsonWriter& w) {
                  w.begin_object();
                  w.end_object();
              }),
              "{}");
    // Field keys, text map keys and u32 map keys, with nested values in between.
    EXPECT_EQ(written([](JsonWriter& w) {
                  w.begin_object();
                  w.key("stages");
                  w.begin_object();
                  w.key("b6");
                  w.begin_object();
                  w.key(uint32_t{2020});
                  // The same number 2020 is written as key and as value, so the output shows both
                  // forms side by side: quoted as a key, bare as a value.
                  w.integer(uint32_t{2020});
                  w.key(uint32_t{9999});
                  w.number(1.5);
                  w.end_object();
                  w.key("sum");
                  w.begin_object();
                  w.end_object();
                  w.end_object();
                  w.key("units");
                  w.begin_array();
                  w.end_array();
                  // Key text is escaped like string text, so the quote inside it comes out as \"
                  // and does not end the key early.
                  w.key("a\"b");
                  w.null();
                  w.end_object();
              }),
              R"({"stages":{"b6":{"2020":2020,"9999":1.5},"sum":{}},"units":[],"a\"b":null})");
}

}  // namespace
}  // namespace verdane
