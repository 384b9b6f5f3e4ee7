// Tests of the attribute conversions, the text lists and the skip line.

#include "attribute.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "fault.h"

namespace verdane {
namespace {

// A value is cut at each semicolon, so n semicolons give n + 1 items: "m2;;kg;" has three and
// gives four, two of them empty. An empty value therefore still appends one empty item. Blanks
// around an item stay, and what the list held before the call remains in front.
TEST(Attribute, TextListsAppendEveryItem) {
    struct Case {
        const char* value;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"", {"old", ""}},
        {"m2", {"old", "m2"}},
        {"m2;kg", {"old", "m2", "kg"}},
        {"m2;;kg;", {"old", "m2", "", "kg", ""}},
        {";", {"old", "", ""}},
        {" m2 ;kg ", {"old", " m2 ", "kg "}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        std::vector<std::string> list = {"old"};
        append_text_list(list, c.value);
        EXPECT_EQ(list, c.expected);
    }
}

TEST(Attribute, SkipLineQuotesTheValueUnchanged) {
    EXPECT_EQ(skip_line({"Colour", "red"}), "Skipping: Colour = \"red\"");
    EXPECT_EQ(skip_line({"Note", ""}), "Skipping: Note = \"\"");
    // Quotes inside the value are not escaped, so the printed line cannot be split back into name
    // and value without ambiguity.
    EXPECT_EQ(skip_line({"Note", "a \"b\" <c>"}), "Skipping: Note = \"a \"b\" <c>\"");
    ::testing::internal::CaptureStdout();
    // Capturing has to start before the call. The printed text is the result of skip_line plus one
    // newline.
    skip_to_stdout({"Colour", "red"});
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "Skipping: Colour = \"red\"\n");
}

TEST(Attribute, ConversionsAcceptTheirValues) {
    EXPECT_EQ(attribute_u32({"ID", "+007"}, "T"), 7u);
    EXPECT_EQ(attribute_i32({"Order", "-12"}, "T"), -12);
    // Compared exactly, so the text must convert to the very double that the compiler makes of the
    // same literal.
    EXPECT_EQ(attribute_f64({"Amount", "-2.5e-3"}, "T"), -2.5e-3);
    EXPECT_TRUE(attribute_flag({"Enabled", "TrUe"}, "T"));
    EXPECT_FALSE(attribute_flag({"Enabled", "FALSE"}, "T"));
    EXPECT_EQ(attribute_optional_u32({"SuperCategoryID", "None"}, "T"), std::nullopt);
    EXPECT_EQ(attribute_optional_u32({"SuperCategoryID", "12"}, "T"), 12u);
}

// A faulting conversion names the value in quotes, the target type, the attribute and the table,
// and each message is compared in full.
TEST(Attribute, ConversionFaultsNameValueAttributeAndTable) {
    using Convert = void (*)(const XmlAttribute&, std::string_view);
    // Lambdas without captures convert to plain function pointers. Dropping the result here lets
    // conversions with different return types share one case table.
    const Convert u32 = [](const XmlAttribute& a, std::string_view t) { attribute_u32(a, t); };
    const Convert i32 = [](const XmlAttribute& a, std::string_view t) { attribute_i32(a, t); };
    const Convert f64 = [](const XmlAttribute& a, std::string_view t) { attribute_f64(a, t); };
    const Convert flag = [](const XmlAttribute& a, std::string_view t) { attribute_flag(a, t); };
    const Convert optional_u32 = [](const XmlAttribute& a, std::string_view t) {
        attribute_optional_u32(a, t);
    };
    struct Case {
        Convert convert;
        XmlAttribute attribute;
        const char* table;
        std::string message;
    };
    // The two large numbers are the first ones out of range: 2^32 for u32 and 2^31 for i32.
    // Trailing blanks are refused, not trimmed. "NONE" fails as a u32 because only the spelling
    // "None" stands for no value.
    const Case cases[] = {
        {u32, {"ID", "12 "}, "Settings", "cannot parse \"12 \" as u32 (attribute ID of Settings)"},
        {u32,
         {"ID", "4294967296"},
         "Stages",
         "cannot parse \"4294967296\" as u32 (attribute ID of Stages)"},
        {i32,
         {"Order", "2147483648"},
         "Elements",
         "cannot parse \"2147483648\" as i32 (attribute Order of Elements)"},
        {f64,
         {"Amount", "1,5"},
         "Elements",
         "cannot parse \"1,5\" as f64 (attribute Amount of Elements)"},
        {f64,
         {"Amount", ""},
         "Elements",
         "cannot parse \"\" as f64 (attribute Amount of Elements)"},
        {flag,
         {"Enabled", "true "},
         "Elements",
         "cannot parse \"true \" as a flag (attribute Enabled of Elements)"},
        {optional_u32,
         {"SuperCategoryID", "NONE"},
         "Categories",
         "cannot parse \"NONE\" as u32 (attribute SuperCategoryID of Categories)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        try {
            c.convert(c.attribute, c.table);
            // Reached only when the conversion returns normally. ADD_FAILURE records that and lets
            // the remaining cases run.
            ADD_FAILURE() << "no fault";
        } catch (const Fault& fault) {
            EXPECT_EQ(std::string(fault.what()), c.message);
        }
    }
}

}  // namespace
}  // namespace verdane
