// Tests of SharedError: the variants, the text form, the description and the
// debug form with its escapes.

#include "shared_error.h"

#include <gtest/gtest.h>

#include <string>
#include <system_error>

namespace verdane {
namespace {

// Builds a SharedError through its named factories and checks the forms it can be read in. The
// plain text and the description give the message unchanged, while the debug form wraps it in the
// variant's name, quotes and escapes. An error made from a platform error code takes its text from
// that code, and equality needs both variant and message to match.
TEST(SharedError, TextFormAndDescriptionAreTheMessage) {
    struct Case {
        SharedError (*make)(std::string);
        SharedError::Kind kind;
        const char* name;
    };
    const Case cases[] = {
        {SharedError::cffi_type_error, SharedError::Kind::CFFITypeError, "CFFITypeError"},
        {SharedError::missing_stage, SharedError::Kind::MissingStage, "MissingStage"},
        {SharedError::missing_indicator, SharedError::Kind::MissingIndicator, "MissingIndicator"},
        {SharedError::missing_indicator_group, SharedError::Kind::MissingIndicatorGroup,
         "MissingIndicatorGroup"},
        {SharedError::skipping_stage_calculation, SharedError::Kind::SkippingStageCalculation,
         "SkippingStageCalculation"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SharedError error = c.make("Missing stage A1_3");
        EXPECT_EQ(error.kind(), c.kind);
        EXPECT_EQ(error.to_string(), "Missing stage A1_3");
        EXPECT_EQ(error.description(), "Missing stage A1_3");
        // Starting with text already in the string shows that fmt appends to it and does not
        // replace it.
        std::string out = "Error: ";
        error.fmt(out);
        EXPECT_EQ(out, "Error: Missing stage A1_3");
        EXPECT_EQ(error.debug(), std::string(c.name) + "(\"Missing stage A1_3\")");
    }
    EXPECT_EQ(SharedError::missing_stage("").to_string(), "");
}

TEST(SharedError, DebugFormEscapesTheMessage) {
    struct Case {
        const char* what;
        // A std::string, because one message contains a NUL byte, at which a plain C string would
        // end.
        std::string message;
        // Written as raw strings, so a backslash and a t here are two characters: a tab in the
        // message becomes those two.
        const char* debug;
    };
    const Case cases[] = {
        {"quotes and backslash", "a\"b'c\\d", R"(MissingStage("a\"b\'c\\d"))"},
        {"tab, line feed, carriage return", "a\tb\nc\rd", R"(MissingStage("a\tb\nc\rd"))"},
        {"other controls", std::string("\x01\x1f\x7f", 3) + std::string(1, '\0'),
         R"(MissingStage("\u{1}\u{1f}\u{7f}\u{0}"))"},
        {"C1 control and format character", "\u0085x\u200b", R"(MissingStage("\u{85}x\u{200b}"))"},
        {"printable non-ASCII kept", "Größe 日本 €", R"(MissingStage("Größe 日本 €"))"},
        {"plain", "Missing stage A1_3", R"(MissingStage("Missing stage A1_3"))"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const SharedError error = SharedError::missing_stage(c.message);
        EXPECT_EQ(error.debug(), c.debug);
        // Only the debug form escapes; the text form is the message as is.
        EXPECT_EQ(error.to_string(), c.message);
    }
}

TEST(SharedError, IoCarriesThePlatformErrorText) {
    // The wording of the message differs between platforms, so the text is compared with the
    // code's own message, and the debug form only by how it starts and ends.
    const std::error_code code = std::make_error_code(std::errc::no_such_file_or_directory);
    const SharedError error = SharedError::io(code);
    EXPECT_EQ(error.kind(), SharedError::Kind::Io);
    EXPECT_EQ(error.to_string(), code.message());
    EXPECT_EQ(error.description(), code.message());
    EXPECT_EQ(error.debug().rfind("Io(", 0), 0u);
    EXPECT_EQ(error.debug().back(), ')');
}

TEST(SharedError, EqualityComparesVariantAndMessage) {
    EXPECT_EQ(SharedError::missing_stage("x"), SharedError::missing_stage("x"));
    EXPECT_NE(SharedError::missing_stage("x"), SharedError::missing_stage("y"));
    EXPECT_NE(SharedError::missing_stage("x"), SharedError::skipping_stage_calculation("x"));
}

}  // namespace
}  // namespace verdane
