// Tests of the attribute conversions and the display and JSON forms of f64.

#include "number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace verdane {
namespace {

TEST(NumberText, U32AcceptsOnlyUnsignedDecimalsInRange) {
    struct Case {
        const char* text;
        std::optional<uint32_t> expected;
    };
    const Case cases[] = {
        {"0", 0u},
        {"+5", 5u},
        {"007", 7u},
        {"4294967295", 4294967295u},
        {"4294967296", std::nullopt},
        {"5 ", std::nullopt},
        {" 5", std::nullopt},
        {"-0", std::nullopt},
        {"", std::nullopt},
        {"+", std::nullopt},
        {"++5", std::nullopt},
        {"1.0", std::nullopt},
        {"0x10", std::nullopt},
        {"99999999999999999999999", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(parse_u32(c.text), c.expected);
    }
}

TEST(NumberText, I32AcceptsSignedDecimalsInRange) {
    struct Case {
        const char* text;
        std::optional<int32_t> expected;
    };
    const Case cases[] = {
        {"-12", -12},
        {"+12", 12},
        {"-0", 0},
        {"2147483647", 2147483647},
        {"-2147483648", std::numeric_limits<int32_t>::min()},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"--1", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"1e3", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(parse_i32(c.text), c.expected);
    }
}

TEST(NumberText, F64FollowsTheDecimalGrammar) {
    struct Case {
        const char* text;
        double expected;
    };
    const Case accepted[] = {
        {"1", 1.0},
        {"1.", 1.0},
        {".5", 0.5},
        {"-2.5e-3", -2.5e-3},
        {"1E6", 1e6},
        {"+7", 7.0},
        {".e5", 0.0},

        {"0.1", 0.1},
        {"1e400", std::numeric_limits<double>::infinity()},
        {"-1e400", -std::numeric_limits<double>::infinity()},
        {"1e-400", 0.0},
        {"4.9e-324", 4.9e-324},
        {"1.7976931348623157e308", 1.7976931348623157e308},
        {"0.000000000000000000000000000000000001e40", 1e4},
        {"123456789012345678901234567890", 123456789012345678901234567890.0},
    };
    for (const Case& c : accepted) {
        SCOPED_TRACE(c.text);
        auto value = parse_f64(c.text);
        ASSERT_TRUE(value.has_value());
        EXPECT_EQ(*value, c.expected);
    }
    EXPECT_TRUE(std::signbit(*parse_f64("-1e-400")));
    EXPECT_TRUE(std::signbit(*parse_f64("-0")));
    EXPECT_EQ(*parse_f64("inf"), std::numeric_limits<double>::infinity());
    EXPECT_EQ(*parse_f64("-inf"), -std::numeric_limits<double>::infinity());
    EXPECT_EQ(*parse_f64("+inf"), std::numeric_limits<double>::infinity());
    EXPECT_TRUE(std::isnan(*parse_f64("NaN")));
    EXPECT_TRUE(std::isnan(*parse_f64("-NaN")));

    const char* refused[] = {"",      "Inf", "nan", "infinity", "1,5",   " 1", "1 ",  ".",
                             "-",     "+",   "1e",  "1e+",      "e",     "e5", "E-3", "+e5",
                             "1.2.3", "0x1", "INF", "--1",      "1e5.0", "1d", "NAN", "+-1"};
    for (const char* text : refused) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(parse_f64(text).has_value());
    }
}

TEST(NumberText, FlagIgnoresLetterCaseOnly) {
    EXPECT_EQ(parse_flag("true"), true);
    EXPECT_EQ(parse_flag("TRUE"), true);
    EXPECT_EQ(parse_flag("False"), false);
    for (const char* text : {"1", "yes", "", "true ", " false", "tru"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(parse_flag(text).has_value());
    }
}

TEST(NumberText, DisplayAndJsonForms) {
    struct Case {
        double value;
        const char* display;
        const char* json;
    };
    const Case cases[] = {
        {3.0, "3", "3.0"},
        {150.0, "150", "150.0"},
        {0.5, "0.5", "0.5"},
        {-0.0, "0", "0.0"},
        {0.0, "0", "0.0"},
        {-2.25, "-2.25", "-2.25"},
        {1e21, "1000000000000000000000", "1000000000000000000000.0"},
        {1e-7, "0.0000001", "0.0000001"},
        {1234.5678, "1234.5678", "1234.5678"},
        {-0.00125, "-0.00125", "-0.00125"},
        // Large whole numbers keep only their shortest digits, then zeros.
        {1e23, "100000000000000000000000", "100000000000000000000000.0"},
        {18446744073709551616.0, "18446744073709552000", "18446744073709552000.0"},
        {-123456789012345678901234567890.0, "-123456789012345680000000000000",
         "-123456789012345680000000000000.0"},
        {0.1 + 0.2, "0.30000000000000004", "0.30000000000000004"},
        {std::numeric_limits<double>::quiet_NaN(), "NaN", "null"},
        {std::numeric_limits<double>::infinity(), "inf", "null"},
        {-std::numeric_limits<double>::infinity(), "-inf", "null"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.display);
        EXPECT_EQ(display_f64(c.value), c.display);
        std::string json;
        append_json_f64(json, c.value);
        EXPECT_EQ(json, c.json);
    }
    const std::string smallest = display_f64(std::numeric_limits<double>::denorm_min());
    EXPECT_EQ(smallest.size(), 2u + 323u + 1u);
    EXPECT_EQ(smallest.back(), '5');
    EXPECT_EQ(display_f64(std::numeric_limits<double>::max()),
              "17976931348623157" + std::string(292, '0'));
}

}  // namespace
}  // namespace verdane
