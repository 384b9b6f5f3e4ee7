// Tests of the indicator codes: the lookup by code, the code that a result
// holds, and the two records that read indicator values by their attribute
// names and look them up by code.

#include "indicators.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "datamodel_operation_indicator_group.h"
#include "datamodel_stage.h"
#include "record_rows.h"

namespace verdane {
namespace {

constexpr uint32_t DB = 7;

using testing::FULL_INDICATOR_GROUP;
using testing::FULL_INDICATOR_GROUP_INDICATORS;
using testing::FULL_STAGE;
using testing::FULL_STAGE_INDICATORS;
using testing::read;

// A text and the place in INDICATORS that it names as a code and as an
// attribute name, if any: codes compare lower-cased and trimmed of white
// space (Unicode white space included), attribute names exactly.
struct PlaceCase {
    const char* text;
    std::optional<std::size_t> code;
    std::optional<std::size_t> attribute;
};
const PlaceCase CASES[] = {
    {"gwp", 0, std::nullopt},
    {" GWP", 0, std::nullopt},
    {"Gwp\t", 0, std::nullopt},
    {" GWP ", 0, std::nullopt},
    {"Gwp", 0, std::nullopt},
    {"GWP", 0, 0},
    {"GWP ", 0, std::nullopt},
    {"ODP", 1, 1},
    {"pocp", 2, std::nullopt},
    {"ap", 3, std::nullopt},
    {"ep", 4, std::nullopt},
    {"adpe", 5, std::nullopt},
    {"adpf", 6, std::nullopt},
    {"ADPF", 6, 6},
    {"\u00A0adpf\n", 6, std::nullopt},
    {"penr", 7, std::nullopt},
    {"per", 8, std::nullopt},
    {"senr", 9, std::nullopt},
    {"ser", 10, std::nullopt},
    {"SER", 10, 10},
    {" SER ", 10, std::nullopt},
    {"\tser\n", 10, std::nullopt},
    {"sum", std::nullopt, std::nullopt},
    {"g wp", std::nullopt, std::nullopt},
    {"", std::nullopt, std::nullopt},
    {"gwp_", std::nullopt, std::nullopt},
    {"gwp2", std::nullopt, std::nullopt},
    {"ODP.", std::nullopt, std::nullopt},
    {"ID", std::nullopt, std::nullopt},
};

// The value at `index` of a row's indicator values in INDICATORS order; none
// without an index.
std::optional<double> value_at(std::span<const double> values, std::optional<std::size_t> index) {
    if (!index) {
        return std::nullopt;
    }
    return values[*index];
}

TEST(Indicators, CodesMatchLowerCasedAndTrimmed) {
    for (const PlaceCase& c : CASES) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(indicator_index(c.text), c.code);
    }
    for (std::size_t i = 0; i < INDICATORS.size(); ++i) {
        SCOPED_TRACE(INDICATORS[i]);
        EXPECT_EQ(indicator_index(INDICATORS[i]), i);
        EXPECT_EQ(indicator_index(INDICATOR_ATTRIBUTES[i]), i);
    }
}

TEST(Indicators, RecordsReadIndicatorAttributesByTheirExactNames) {
    for (const PlaceCase& c : CASES) {
        SCOPED_TRACE(c.text);
        const XmlAttributes row = {{c.text, "5"}};
        // The group prints the skip line of any other name.
        ::testing::internal::CaptureStdout();
        const Stage stage = read<Stage>(row, DB);
        const OperationIndicatorGroup group = read<OperationIndicatorGroup>(row, DB);
        ::testing::internal::GetCapturedStdout();
        for (std::size_t i = 0; i < INDICATORS.size(); ++i) {
            SCOPED_TRACE(INDICATORS[i]);
            const double expected = c.attribute == i ? 5.0 : 0.0;
            EXPECT_EQ(stage.*Stage::INDICATOR_FIELDS[i], expected);
            EXPECT_EQ(group.*OperationIndicatorGroup::INDICATOR_FIELDS[i], expected);
        }
    }
    for (std::size_t i = 0; i < INDICATORS.size(); ++i) {
        SCOPED_TRACE(INDICATOR_ATTRIBUTES[i]);
        const XmlAttributes row = {{std::string(INDICATOR_ATTRIBUTES[i]), "5"}};
        EXPECT_EQ(read<Stage>(row, DB).*Stage::INDICATOR_FIELDS[i], 5.0);
        EXPECT_EQ(
            read<OperationIndicatorGroup>(row, DB).*OperationIndicatorGroup::INDICATOR_FIELDS[i],
            5.0);
    }
}

TEST(Indicators, RecordsLookTheirValuesUpByCode) {
    const Stage stage = read<Stage>(FULL_STAGE, DB);
    const OperationIndicatorGroup group = read<OperationIndicatorGroup>(FULL_INDICATOR_GROUP, DB);
    for (const PlaceCase& c : CASES) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(stage.get_indicator(c.text), value_at(FULL_STAGE_INDICATORS, c.code));
        EXPECT_EQ(group.get_indicator(c.text), value_at(FULL_INDICATOR_GROUP_INDICATORS, c.code));
    }
    // Each code reads the field at its own place.
    for (std::size_t i = 0; i < INDICATORS.size(); ++i) {
        SCOPED_TRACE(INDICATORS[i]);
        EXPECT_EQ(stage.get_indicator(INDICATORS[i]), stage.*Stage::INDICATOR_FIELDS[i]);
        EXPECT_EQ(group.get_indicator(INDICATORS[i]),
                  group.*OperationIndicatorGroup::INDICATOR_FIELDS[i]);
    }
}

// A result's code reads as the text it was made from, through copies, moves
// and assignments, and whatever happens afterwards to that text or to the code
// it was copied from; a code of INDICATORS, and only an exact one, refers to
// that code's constant text.
TEST(Indicators, AResultCodeKeepsItsTextAndSharesOnlyTheListedOnes) {
    const std::string long_code(40, 'x');
    const struct {
        std::string text;
        bool listed;
    } codes[] = {{"gwp", true},  {"ser", true}, {"GWP", false},
                 {"co2", false}, {"", false},   {long_code, false}};
    // Whether `code` refers to the constant text of its own listed code.
    const auto shares_listed_text = [](const IndicatorCode& code) {
        const std::size_t rank = indicator_rank(code.view());
        return rank < INDICATORS.size() && code.view().data() == INDICATORS[rank].data();
    };
    for (const auto& c : codes) {
        SCOPED_TRACE(c.text);
        std::string source = c.text;
        IndicatorCode code(source);
        source.assign("overwritten");
        EXPECT_EQ(code, c.text);
        EXPECT_EQ(shares_listed_text(code), c.listed);

        IndicatorCode copy(code);
        IndicatorCode assigned("pocp");
        assigned = code;
        // The copies hold their own text (or the constant one), not the
        // source's: replacing the source leaves them as they were.
        code = std::string_view("adpf");
        EXPECT_EQ(copy, c.text);
        EXPECT_EQ(assigned, c.text);
        EXPECT_EQ(shares_listed_text(copy), c.listed);

        IndicatorCode moved(std::move(copy));
        EXPECT_EQ(moved, c.text);
        EXPECT_EQ(shares_listed_text(moved), c.listed);
        EXPECT_TRUE(copy.empty());

        const IndicatorCode& same = assigned;
        assigned = same;
        EXPECT_EQ(assigned, c.text);
        IndicatorCode target("unlisted");
        target = std::move(assigned);
        EXPECT_EQ(target, c.text);
        target = std::string_view("odp");
        EXPECT_EQ(target, "odp");
        EXPECT_TRUE(shares_listed_text(target));
        EXPECT_EQ(code, "adpf");
    }
}

}  // namespace
}  // namespace verdane
