// Tests of the indicator codes: the lookups by code and by attribute name, and
// the two records that carry indicator values and look them up by code.

#include "indicators.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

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

// A text and the place in INDICATORS that it names, if any.
struct PlaceCase {
    const char* text;
    std::optional<std::size_t> index;
};

// Codes compare lower-cased and trimmed of white space, Unicode white space
// included.
const PlaceCase CODE_CASES[] = {
    {"gwp", 0},
    {" GWP", 0},
    {"Gwp\t", 0},
    {" GWP ", 0},
    {"Gwp", 0},
    {"ODP", 1},
    {"pocp", 2},
    {"ap", 3},
    {"ep", 4},
    {"adpe", 5},
    {"adpf", 6},
    {"\u00A0adpf\n", 6},
    {"penr", 7},
    {"per", 8},
    {"senr", 9},
    {"ser", 10},
    {" SER ", 10},
    {"\tser\n", 10},
    {"sum", std::nullopt},
    {"g wp", std::nullopt},
    {"", std::nullopt},
    {"gwp_", std::nullopt},
    {"gwp2", std::nullopt},
    {"ODP.", std::nullopt},
};

// The value at `index` of a row's indicator values in INDICATORS order; none
// without an index.
std::optional<double> value_at(std::span<const double> values, std::optional<std::size_t> index) {
    if (!index) {
        return std::nullopt;
    }
    return values[*index];
}

// `lookup` gives every case its place, and every entry of `names` its own.
void expect_places(std::optional<std::size_t> (*lookup)(std::string_view),
                   std::span<const PlaceCase> cases, std::span<const std::string_view> names) {
    for (const PlaceCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(lookup(c.text), c.index);
    }
    for (std::size_t i = 0; i < names.size(); ++i) {
        SCOPED_TRACE(names[i]);
        EXPECT_EQ(lookup(names[i]), i);
    }
}

TEST(Indicators, CodesAreFoundLowerCasedAndTrimmed) {
    expect_places(indicator_index, CODE_CASES, INDICATORS);
}

TEST(Indicators, AttributeNamesMatchExactly) {
    const PlaceCase cases[] = {
        {"GWP", 0},
        {"ADPF", 6},
        {"SER", 10},
        {"gwp", std::nullopt},
        {"Gwp", std::nullopt},
        {" GWP", std::nullopt},
        {"GWP ", std::nullopt},
        {"", std::nullopt},
        {"ID", std::nullopt},
    };
    expect_places(indicator_attribute_index, cases, INDICATOR_ATTRIBUTES);
}

TEST(Indicators, RecordsLookTheirValuesUpByCode) {
    const Stage stage = read<Stage>(FULL_STAGE, DB);
    const OperationIndicatorGroup group = read<OperationIndicatorGroup>(FULL_INDICATOR_GROUP, DB);
    for (const PlaceCase& c : CODE_CASES) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(stage.get_indicator(c.text), value_at(FULL_STAGE_INDICATORS, c.index));
        EXPECT_EQ(group.get_indicator(c.text), value_at(FULL_INDICATOR_GROUP_INDICATORS, c.index));
    }
    // Each code reads the field at its own place.
    for (std::size_t i = 0; i < INDICATORS.size(); ++i) {
        SCOPED_TRACE(INDICATORS[i]);
        EXPECT_EQ(stage.get_indicator(INDICATORS[i]), stage.*Stage::INDICATOR_FIELDS[i]);
        EXPECT_EQ(group.get_indicator(INDICATORS[i]),
                  group.*OperationIndicatorGroup::INDICATOR_FIELDS[i]);
    }
}

}  // namespace
}  // namespace verdane
