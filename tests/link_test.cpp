// Tests of Link: the combined id, parsing "database:row" texts and the text form.

#include "link.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "fault.h"

namespace verdane {
namespace {

TEST(Link, CombinedIdHoldsRowAboveDatabase) {
    struct Case {
        uint32_t database_id;
        uint32_t row_id;
        uint64_t combined_id;
    };
    // The combined id is the row times 2^32 plus the database, so 12 and 34 give 146028888076. The
    // database id 3735928559 has its top bit set; widened as a signed number, it would spill into
    // the row half.
    const Case cases[] = {
        {12, 34, 34ull * 4294967296ull + 12},
        {3735928559u, 0, 3735928559ull},
        {0, 1, 4294967296ull},
        {4294967295u, 4294967295u, 0xFFFFFFFFFFFFFFFFull},
        {0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.database_id) + ":" + std::to_string(c.row_id));
        const Link link(c.database_id, c.row_id);
        EXPECT_EQ(link.database_id, c.database_id);
        EXPECT_EQ(link.row_id, c.row_id);
        EXPECT_EQ(link.combined_id, c.combined_id);
        // Masking with LOWER_MASK must give the database id back, whatever the row holds.
        EXPECT_EQ(link.combined_id & Link::LOWER_MASK, c.database_id);
    }
    const Link zero;
    EXPECT_EQ(zero, Link(0, 0));
}

TEST(Link, ParseReadsBothPartsAndReplacesDatabaseZero) {
    struct Case {
        const char* text;
        Link expected;
    };
    // The second argument of parse, 7 here, stands in for a database id of 0, while a row of 0
    // stays 0. A plus sign is accepted, and leading zeros do not mean octal: "010" is 10.
    const Case cases[] = {
        {"12:34", Link(12, 34)},   {"0:34", Link(7, 34)},
        {"+12:+34", Link(12, 34)}, {"0:0", Link(7, 0)},
        {"007:010", Link(7, 10)},  {"4294967295:4294967295", Link(4294967295u, 4294967295u)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const Link link = Link::parse(c.text, 7);
        EXPECT_EQ(link, c.expected);
        // The combined id must be built from the replaced database id: "0:34" has to give 34 *
        // 2^32 + 7, not 34 * 2^32.
        EXPECT_EQ(link.combined_id, c.expected.combined_id);
    }
}

TEST(Link, ParseFaultsOnIncompleteOrMalformedTexts) {
    struct Case {
        const char* text;
        const char* message;
    };
    // The text is split at its first colon, which leaves "34:5" as the row of "12:34:5". Spaces
    // are not trimmed, and 4294967296 is one more than a u32 holds. A missing colon is reported
    // before either number is read.
    const Case cases[] = {
        {"12", "Not a full link (Missing colon)"},
        {"", "Not a full link (Missing colon)"},
        {":34", R"(cannot parse "" as u32 (database id of link ":34"))"},
        {"12:", R"(cannot parse "" as u32 (row id of link "12:"))"},
        {"12:34:5", R"(cannot parse "34:5" as u32 (row id of link "12:34:5"))"},
        {"12 :34", R"(cannot parse "12 " as u32 (database id of link "12 :34"))"},
        {" 12:34", R"(cannot parse " 12" as u32 (database id of link " 12:34"))"},
        {"12: 34", R"(cannot parse " 34" as u32 (row id of link "12: 34"))"},
        {"12:34 ", R"(cannot parse "34 " as u32 (row id of link "12:34 "))"},
        {"-1:34", R"(cannot parse "-1" as u32 (database id of link "-1:34"))"},
        {"4294967296:1",
         R"(cannot parse "4294967296" as u32 (database id of link "4294967296:1"))"},
        {"1:4294967296", R"(cannot parse "4294967296" as u32 (row id of link "1:4294967296"))"},
        // Both parts bad: the database id is read first.
        {"x:y", R"(cannot parse "x" as u32 (database id of link "x:y"))"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Stays empty when parse does not throw, so a text accepted by mistake fails the
        // comparison below.
        std::optional<std::string> message;
        try {
            Link::parse(c.text, 7);
        } catch (const Fault& fault) {
            message = fault.what();
        }
        EXPECT_EQ(message, c.message);
    }
}

TEST(Link, TextFormIsDatabaseColonRow) {
    struct Case {
        Link link;
        const char* text;
    };
    // The text is made from the numbers and not from what was parsed, so "+007:+08" comes back as
    // "7:8".
    const Case cases[] = {
        {Link(7, 12), "7:12"},
        {Link(3735928559u, 5), "3735928559:5"},
        {Link(), "0:0"},
        {Link::parse("+007:+08", 1), "7:8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.link.to_string(), c.text);
        // Starting with text in the string shows that fmt appends and does not replace what is
        // there.
        std::string out = "at ";
        c.link.fmt(out);
        EXPECT_EQ(out, std::string("at ") + c.text);
    }
}

}  // namespace
}  // namespace verdane
