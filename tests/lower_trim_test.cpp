// Tests of the comparison form of codes: full Unicode lower case, then the
// White_Space characters trimmed from both ends.

#include "lower_trim.h"

#include <gtest/gtest.h>

namespace verdane {
namespace {

TEST(LowerTrim, LowerCasesThenTrimsWhiteSpace) {
    struct Case {
        const char* what;
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"ascii", "GWP", "gwp"},
        {"mixed case", "A1_3", "a1_3"},
        {"empty", "", ""},
        {"only blanks", " \t\n\r\v\f ", ""},
        {"ascii blanks", "\t Ser \n", "ser"},
        {"inner blanks kept", "  G  W P ", "g  w p"},
        {"umlauts", "\u00C4\u00D6\u00DC", "\u00E4\u00F6\u00FC"},
        {"sharp s stays", "Stra\u00DFe", "stra\u00DFe"},
        {"greek final sigma", "\u039F\u0394\u039F\u03A3", "\u03BF\u03B4\u03BF\u03C2"},
        {"greek inner sigma", "\u03A3\u039F", "\u03C3\u03BF"},
        {"dotted capital I", "\u0130", "i\u0307"},
        {"no-break spaces", "\u00A0Gwp\u00A0", "gwp"},
        {"em space and ideographic space", "\u2003GWP\u3000", "gwp"},
        {"next line and line separator", "\u0085odp\u2028", "odp"},
        {"inner no-break space kept", "a\u00A0B", "a\u00A0b"},
        {"zero width space is no white space", "\u200BGWP", "\u200Bgwp"},
        {"non-ascii with ascii blanks", " \u00C4 ", "\u00E4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(lower_trim(c.text), c.expected);
    }
}

}  // namespace
}  // namespace verdane
