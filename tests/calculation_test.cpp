// Tests of the calculations: stage "b6" of the operation utilities, booked
// year by year from their data points, and the materials stages of the
// element branch with their replacements.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "fault.h"
#include "indicators.h"
#include "number_text.h"
#include "tree_building.h"
#include "tree_constants.h"
#include "tree_operation.h"
#include "tree_operation_utility.h"
#include "tree_product.h"

namespace verdane {
namespace {

using Years = std::map<uint32_t, double>;

// Both year arguments are uint32_t, so swapping them compiles without a warning. The calculations
// take the period as initial_year up to initial_year + calculation_timespan - 1: 2020 and 50 end
// in 2069.
Building building(uint32_t initial_year, uint32_t calculation_timespan, double floor_area) {
    Building bld;
    bld.initial_year = initial_year;
    bld.calculation_timespan = calculation_timespan;
    bld.floor_area = floor_area;
    return bld;
}

// The years of one indicator of one stage, 9999 included.
Years years_of(const TreeResults& results, std::string_view stage, std::string_view code) {
    Years years;
    const TreeResultStage* found_stage = results.stages.find(stage);
    if (found_stage == nullptr) {
        // A missing stage or indicator is recorded as a failure and gives an empty map, so the
        // caller goes on. An at() on that map then throws, which is why some tests check the size
        // or count first.
        ADD_FAILURE() << "no stage " << stage;
        return years;
    }
    const TreeResultIndicator* indicator = found_stage->indicators.find(code);
    if (indicator == nullptr) {
        ADD_FAILURE() << "no indicator " << code << " in stage " << stage;
        return years;
    }
    for (const auto& entry : indicator->years) {
        // The year is stored twice, as the map key and inside the entry, and the two must agree.
        EXPECT_EQ(entry.key, entry.value.year);
        years[entry.key] = entry.value.value;
    }
    return years;
}

// Operational energy.

struct Point {
    uint32_t year;
    double gwp;
};

// An indicator group whose i-th indicator in INDICATORS order is gwp + i, so
// every code carries a value of its own.
OperationIndicatorGroup group_for(double gwp) {
    OperationIndicatorGroup group;
    for (std::size_t i = 0; i < OperationIndicatorGroup::INDICATOR_FIELDS.size(); ++i) {
        // The fields are reached through member pointers, so the position in the table alone
        // decides the value. With gwp 1.0 the eleventh indicator, ser, gets 11.0, and a
        // calculation that mixes up two codes shows.
        group.*OperationIndicatorGroup::INDICATOR_FIELDS[i] = gwp + static_cast<double>(i);
    }
    return group;
}

OperationDataPointNode data_point(uint32_t year, double gwp) {
    OperationDataPoint record;
    record.year = year;
    OperationDataPointNode node{record};
    // One group per data point is what the calculation insists on; it faults on none or on two.
    node.add_child(OperationIndicatorGroupNode{group_for(gwp)});
    return node;
}

OperationUtilityNode utility(bool is_electricity, const std::vector<Point>& points) {
    OperationUtility record;
    record.link = Link(7, 3);
    record.id = 3;
    record.name = is_electricity ? "Electricity" : "District heating";
    record.is_electricity = is_electricity;
    OperationUtilityNode node{record, 0.0};
    // The points become children in the order given. The case with two points in one year relies
    // on that, since the later one has to win.
    for (const Point& point : points) {
        node.add_child(data_point(point.year, point.gwp));
    }
    return node;
}

// Tests that care about the choice pass two different consumptions, so the multiplier shows which
// of them was used.
Operation operation(double electricity, double heating) {
    Operation opr;
    opr.electricity_consumption = electricity;
    opr.heating_consumption = heating;
    return opr;
}

// The calendar years that `gwp(year)` gives for `first`..`last`, each times
// `multiplier`, with their total under FINAL_YEAR.
Years expected_years(uint32_t first, uint32_t last, double multiplier, double (*gwp)(uint32_t)) {
    Years years;
    double total = 0.0;
    // The range includes `last`, which must stay below the largest uint32_t, or ++year would wrap
    // to 0 and the loop would not end. A `first` above `last` leaves just a total of 0.0.
    for (uint32_t year = first; year <= last; ++year) {
        years[year] = gwp(year) * multiplier;
        // Each year is multiplied first and then added in ascending order. The comparisons are
        // exact, so summing first and multiplying afterwards could differ in the last bits.
        total += years[year];
    }
    years[FINAL_YEAR] = total;
    return years;
}

TEST(OperationUtilityCalculation, BooksEveryYearOfThePeriodFromTheDataPoints) {
    struct Case {
        const char* name;
        std::vector<Point> points;
        uint32_t initial_year;
        uint32_t timespan;
        double electricity;
        double floor_area;
        Years gwp;
    };
    // In the first case the multiplier is 2.0 x 1.0 and the period 2020 to 2039. For 2021 the
    // value is (20 - 10) x 1/10 + 10 = 11, booked as 22; from 2030 on it stays at 20, booked as
    // 40. The total is 290 for the first ten years plus 400 for the last ten, 690. Points outside
    // the period matter too: one before it adds its own years, one after it still supplies a
    // value.
    const Case cases[] = {
        {"interpolation between two points, then the last point's value",
         {{2020, 10.0}, {2030, 20.0}},
         2020,
         20,
         2.0,
         1.0,
         {{2020, 20.0}, {2021, 22.0}, {2022, 24.0},       {2023, 26.0}, {2024, 28.0}, {2025, 30.0},
          {2026, 32.0}, {2027, 34.0}, {2028, 36.0},       {2029, 38.0}, {2030, 40.0}, {2031, 40.0},
          {2032, 40.0}, {2033, 40.0}, {2034, 40.0},       {2035, 40.0}, {2036, 40.0}, {2037, 40.0},
          {2038, 40.0}, {2039, 40.0}, {FINAL_YEAR, 690.0}}},
        {"a single data point serves every year",
         {{2025, 3.0}},
         2020,
         10,
         1.0,
         2.5,
         expected_years(2020, 2029, 2.5, [](uint32_t) { return 3.0; })},
        {"a first point before the period books its own years too",
         {{2010, 0.0}, {2030, 20.0}},
         2020,
         20,
         1.0,
         1.0,
         expected_years(
             2010, 2039, 1.0,
             [](uint32_t y) { return y < 2030 ? static_cast<double>(y - 2010) : 20.0; })},
        {"a first point after the last year gives its values to the whole period",
         {{2040, 7.0}, {2050, 9.0}},
         2020,
         10,
         1.0,
         1.0,
         expected_years(2020, 2029, 1.0, [](uint32_t) { return 7.0; })},
        {"with no period only the years before it are booked",
         {{2010, 0.0}, {2030, 20.0}},
         2020,
         0,
         1.0,
         1.0,
         expected_years(2010, 2019, 1.0, [](uint32_t y) { return static_cast<double>(y - 2010); })},
        {"of two points of one year the later one wins, without interpolating",
         {{2020, 4.0}, {2022, 6.0}, {2022, 10.0}},
         2020,
         4,
         1.0,
         1.0,
         {{2020, 4.0}, {2021, 5.0}, {2022, 10.0}, {2023, 10.0}, {FINAL_YEAR, 29.0}}},
        {"a single far-off point gives its values to the whole period",
         {{4000000000u, 7.0}},
         2020,
         10,
         1.0,
         1.0,
         expected_years(2020, 2029, 1.0, [](uint32_t) { return 7.0; })},
        {"a far-off second point books nothing beyond the period",
         {{2029, 1.0}, {4000000000u, 2.0}},
         2020,
         10,
         1.0,
         1.0,
         expected_years(2020, 2029, 1.0, [](uint32_t) { return 1.0; })},
        // The last year wraps to 3 and the bound of the last loop to 5: the
        // years from Y0 on lie past the last year, those from 0 on do not.
        {"a period that wraps past the largest year",
         {{0, 1.0}, {2, 3.0}},
         4294967290u,
         10,
         1.0,
         1.0,
         {{0, 1.0}, {1, 2.0}, {2, 3.0}, {3, 3.0}, {FINAL_YEAR, 9.0}}},
        {"two points in the largest year leave no year between them",
         {{4294967295u, 5.0}, {4294967295u, 6.0}},
         2020,
         10,
         1.0,
         1.0,
         expected_years(2020, 2029, 1.0, [](uint32_t) { return 5.0; })},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OperationUtilityNode node = utility(true, c.points);
        // The heating consumption of 100.0 is a decoy: the utility is electric, so using the wrong
        // consumption would change every booked value that is not zero.
        EXPECT_EQ(node.calculate(building(c.initial_year, c.timespan, c.floor_area),
                                 operation(c.electricity, 100.0)),
                  std::nullopt);
        EXPECT_EQ(node.calc_usage_multiplier, c.electricity * c.floor_area);
        EXPECT_EQ(years_of(node.results, STAGE_B6, "gwp"), c.gwp);
        // "sum" is "b6" again, and every booked year holds all eleven codes.
        EXPECT_EQ(years_of(node.results, STAGE_SUM, "gwp"), c.gwp);
        const TreeResultStage* b6 = node.results.stages.find(STAGE_B6);
        // ASSERT_NE leaves the whole test, not just this case, because the pointer is dereferenced
        // right below.
        ASSERT_NE(b6, nullptr);
        EXPECT_EQ(b6->stage, STAGE_B6);
        EXPECT_EQ(b6->indicators.size(), INDICATORS.size());
        for (const auto& entry : b6->indicators) {
            // The expected size counts the total under FINAL_YEAR as well, so an indicator with a
            // missing or surplus year is caught even though only gwp is compared by value.
            EXPECT_EQ(entry.value.years.size(), c.gwp.size()) << entry.key;
        }
        EXPECT_EQ(node.results.stages.size(), 2u);
    }
}

TEST(OperationUtilityCalculation, BooksEachIndicatorFromItsOwnValues) {
    // Interpolating ser (gwp + 10) between 2020 and 2023 at 2021, one f64
    // operation at a time.
    OperationUtilityNode node = utility(true, {{2020, 1.0}, {2023, 2.5}});
    ASSERT_EQ(node.calculate(building(2020, 4, 3.0), operation(0.7, 0.0)), std::nullopt);
    const double multiplier = 0.7 * 3.0;
    const double a = 1.0 + 10.0;
    const double b = 2.5 + 10.0;
    const double ratio = 1.0 / 3.0;
    // The grouping is part of the expectation: difference, times ratio, plus the first value,
    // times multiplier. An algebraically equal form may round differently and fail the exact
    // comparison.
    const double expected_2021 = ((b - a) * ratio + a) * multiplier;
    const Years ser = years_of(node.results, STAGE_B6, "ser");
    // Checked before the at() calls, which would throw on a missing year.
    ASSERT_EQ(ser.count(2021), 1u);
    EXPECT_EQ(ser.at(2021), expected_2021);
    EXPECT_EQ(ser.at(2020), a * multiplier);
    EXPECT_EQ(ser.at(2023), b * multiplier);
}

TEST(OperationUtilityCalculation, TheElectricityFlagChoosesTheConsumption) {
    struct Case {
        bool is_electricity;
        double expected_multiplier;
    };
    // Electricity 2 and heating 3 with a floor area of 4 give 8 or 12. The only gwp is 1.0, so the
    // value booked in 2020 equals the multiplier itself.
    const Case cases[] = {{true, 2.0 * 4.0}, {false, 3.0 * 4.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.is_electricity);
        OperationUtilityNode node = utility(c.is_electricity, {{2020, 1.0}});
        ASSERT_EQ(node.calculate(building(2020, 1, 4.0), operation(2.0, 3.0)), std::nullopt);
        EXPECT_EQ(node.calc_usage_multiplier, c.expected_multiplier);
        EXPECT_EQ(years_of(node.results, STAGE_B6, "gwp").at(2020), c.expected_multiplier);
    }
}

TEST(OperationUtilityCalculation, AUtilityWithoutDataPointsWritesNothing) {
    OperationUtilityNode node = utility(true, {});
    // A marker the inputs cannot produce, as they would give 2.0 x 1.0. Finding 0.5 afterwards
    // proves that the error is returned before the multiplier is set.
    node.calc_usage_multiplier = 0.5;
    const ErrorResult error = node.calculate(building(2020, 20, 1.0), operation(2.0, 3.0));
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->kind(), SharedError::Kind::MissingIndicatorGroup);
    EXPECT_EQ(error->to_string(),
              "Missing indicator group for utility " + node.datamodel.to_string());
    EXPECT_TRUE(node.results.stages.empty());
    EXPECT_EQ(node.calc_usage_multiplier, 0.5);
}

TEST(OperationUtilityCalculation, ADataPointWithoutExactlyOneGroupIsAFault) {
    const Building bld = building(2020, 10, 1.0);
    const Operation opr = operation(1.0, 1.0);
    const OperationUtilityNode node = utility(true, {});
    const OperationDataPointNode good = data_point(2020, 1.0);
    // A point without any group; `doubled` below gets a second group on top of the one data_point
    // gives it. Together they cover both ways of not having exactly one.
    OperationDataPointNode empty{OperationDataPoint{}};
    OperationDataPointNode doubled = data_point(2030, 1.0);
    doubled.add_child(OperationIndicatorGroupNode{group_for(2.0)});

    // Without a second point the case calls calculate_at_data_point.
    struct Case {
        const OperationDataPointNode* dp1;
        const OperationDataPointNode* dp2;
        const char* expected;
    };
    // The assertion text tells which point was at fault: dp in the call with one point, dp1 or dp2
    // in the call with two. When both are bad, as with empty and doubled, dp1 is reported, so the
    // first point is checked first.
    const Case cases[] = {
        {&empty, nullptr, "assertion failed: dp.children.len() == 1"},
        {&doubled, nullptr, "assertion failed: dp.children.len() == 1"},
        {&empty, &good, "assertion failed: dp1.children.len() == 1"},
        {&empty, &doubled, "assertion failed: dp1.children.len() == 1"},
        {&good, &doubled, "assertion failed: dp2.children.len() == 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        TreeResultStage rs{"b6"};
        try {
            if (c.dp2 == nullptr) {
                node.calculate_at_data_point(bld, opr, *c.dp1, 2021, 1.0, rs);
            } else {
                node.calculate_between_data_points(bld, opr, *c.dp1, *c.dp2, 2021, 1.0, rs);
            }
            ADD_FAILURE() << "no fault";
        } catch (const Fault& f) {
            EXPECT_STREQ(f.what(), c.expected);
        }
        // The group count is checked before anything is booked, so a fault leaves the stage as it
        // was.
        EXPECT_TRUE(rs.indicators.empty());
    }

    // Past the last year nothing is looked at, so nothing faults.
    TreeResultStage rs{"b6"};
    // The period runs from 2020 to 2029, so 2030 is the first year past it. The year is tested
    // ahead of the group count, which is why even bad points pass here.
    node.calculate_at_data_point(bld, opr, empty, 2030, 1.0, rs);
    node.calculate_between_data_points(bld, opr, empty, doubled, 2030, 1.0, rs);
    EXPECT_TRUE(rs.indicators.empty());
}

TEST(OperationUtilityCalculation, InsertResultReplacesTheEntryOfTheSameYear) {
    const OperationUtilityNode node = utility(true, {});
    TreeResultStage rs{"b6"};
    node.calculate_insert_result("gwp", 2020, 1.0, rs);
    node.calculate_insert_result("gwp", 2021, 2.0, rs);
    // Inserting 2020 again overwrites 1.0 with 3.0; nothing is added up. The same year under "odp"
    // is a separate entry and leaves gwp alone.
    node.calculate_insert_result("gwp", 2020, 3.0, rs);
    node.calculate_insert_result("odp", 2020, 4.0, rs);
    ASSERT_EQ(rs.indicators.size(), 2u);
    const TreeResultIndicator* gwp = rs.indicators.find("gwp");
    ASSERT_NE(gwp, nullptr);
    EXPECT_EQ(gwp->indicator, "gwp");
    ASSERT_EQ(gwp->years.size(), 2u);
    EXPECT_EQ(gwp->years.find(2020u)->value, 3.0);
    EXPECT_EQ(gwp->years.find(2021u)->value, 2.0);
    EXPECT_EQ(rs.indicators.find("odp")->years.find(2020u)->value, 4.0);
}

// The first utility has no data points and so returns an error, which the operation discards. The
// second must still be calculated: heating 3.0 x floor area 1.0 x gwp 1.0 is 3.0 for each of two
// years, 6.0 in total.
TEST(OperationCalculation, DropsAUtilityErrorAndCalculatesTheNextUtility) {
    Operation opr = operation(2.0, 3.0);
    OperationNode node{opr, OperationScenario{}};
    node.add_child(utility(true, {}));
    node.add_child(utility(false, {{2020, 1.0}}));
    node.calculate(building(2020, 2, 1.0));
    EXPECT_TRUE(node.children[0].results.stages.empty());
    EXPECT_EQ(node.children[0].calc_usage_multiplier, 0.0);
    EXPECT_EQ(node.children[1].calc_usage_multiplier, 3.0);
    EXPECT_EQ(years_of(node.children[1].results, STAGE_B6, "gwp"),
              (Years{{2020, 3.0}, {2021, 3.0}, {FINAL_YEAR, 6.0}}));
    // The operation's own results wait for the hierarchy sums.
    EXPECT_TRUE(node.results.stages.empty());
}

// Materials.

struct StageValues {
    std::string stage;  // the stage record's `stage` text
    // The cases fill these fields by position, so their order must not change: {"a1_3", 4.0, 2.0,
    // 10.0} sets quantity 4, factor 2 and gwp 10. Quantity goes into the weight for production and
    // divides it for the later stages, while factor divides the indicator values.
    double quantity = 1.0;
    double factor = 1.0;
    double gwp = 1.0;  // the i-th indicator in INDICATORS order is gwp + i
    // Equal units by default, so the density stays out of the calculation unless a case sets them
    // apart.
    std::string stage_unit = "kg";
    std::string indicator_unit = "kg";
};

StageNode stage_node(const StageValues& given, uint32_t row_id) {
    Stage record;
    record.link = Link(5, row_id);
    record.id = row_id;
    record.stage = given.stage;
    record.quantity = given.quantity;
    record.factor = given.factor;
    record.stage_unit = given.stage_unit;
    record.indicator_unit = given.indicator_unit;
    for (std::size_t i = 0; i < Stage::INDICATOR_FIELDS.size(); ++i) {
        record.*Stage::INDICATOR_FIELDS[i] = given.gwp + static_cast<double>(i);
    }
    StageLink link;
    // The offset of 100 keeps the link row apart from the stage row, so the two identities cannot
    // be confused.
    link.link = Link(5, 100 + row_id);
    link.stage = given.stage;
    return StageNode{record, link, Source{}, Category{}};
}

struct LinkValues {
    double amount = 3.0;
    double density = 5.0;
    uint32_t lifespan = 20;
};

ProductNode product_node(const LinkValues& link_values, const std::vector<StageValues>& stages) {
    Product product;
    product.link = Link(5, 40);
    product.id = 40;
    product.name = "Brick";
    ProductLink link;
    // Messages can thus be told apart: the report about too many stages prints 5:40, the fault for
    // a lifespan of zero 6:41.
    link.link = Link(6, 41);  // differs from the product's own link on purpose
    link.id = 41;
    link.amount = link_values.amount;
    link.density = link_values.density;
    link.lifespan = link_values.lifespan;
    ProductNode node{product, link, Source{}};
    uint32_t row_id = 1;
    for (const StageValues& given : stages) {
        // Children keep the order of `stages`, and the tests pick them by index. Row ids count up
        // from 1.
        node.add_child(stage_node(given, row_id++));
    }
    return node;
}

// The sign of the amount carries meaning: a negative one is a demolition, while zero and positive
// ones are built. The stage amounts use the absolute value.
Element element(double amount) {
    Element elm;
    elm.amount = amount;
    elm.enabled = true;
    return elm;
}

// The stages of the usual product: production with 10/2 per unit, end of
// life c4 with quantity 8, and d with quantity 0.5 and factor 4.
std::vector<StageValues> usual_stages() {
    // Tests rely on this order: child 0 is production, child 1 end of life and child 2 the
    // benefits stage d.
    return {{"a1_3", 4.0, 2.0, 10.0}, {"c4", 8.0, 1.0, 3.0}, {"d", 0.5, 4.0, 1.0}};
}

// What a stage that books nothing holds: a single zero under FINAL_YEAR.
Years placeholder() {
    return {{FINAL_YEAR, 0.0}};
}

// Every replacement year holds `value`; the total follows under FINAL_YEAR.
Years replacement_years(const std::vector<uint32_t>& years, double value) {
    if (years.empty()) {
        return placeholder();
    }
    Years out;
    double total = 0.0;
    for (uint32_t year : years) {
        out[year] = value;
        // Added up one by one instead of multiplied by the count, since repeated addition can
        // round differently and the totals are compared exactly.
        total += value;
    }
    out[FINAL_YEAR] = total;
    return out;
}

Years booked(uint32_t year, double value) {
    // With a single booked year the total is the same value.
    return {{year, value}, {FINAL_YEAR, value}};
}

TEST(ProductCalculation, BooksStagesAndReplacementsOverThePeriod) {
    // Link amount 3, |A| 2: stage amount 6, units agree so F = 1; W = 6 x 4 = 24.
    // a1_3 books gwp 10 / 2 x 6 = 30; c4 books 3 / 1 x (24 x 1/8) = 9; d books
    // 1 / 4 x (24 x 1/0.5) = 12.
    struct Case {
        const char* name;
        uint32_t initial_year;
        uint32_t timespan;
        uint32_t lifespan;
        uint32_t replacements;
        std::vector<uint32_t> replacement_years;
        uint32_t end_year;
    };
    // The count is the whole part of (timespan - 6) / lifespan. For 50 years, 44 / 20 gives 2, 44
    // / 44 gives 1 and 44 / 45 gives 0; for 1000 years, 994 / 100 gives 9. A timespan below 6 has
    // to give 0 and not an unsigned wrap. Years wrap modulo 2^32: 4294967290 + 20 becomes 14, and
    // the end year 4294967290 + 49 becomes 43.
    const Case cases[] = {
        {"two replacements", 2020, 50, 20, 2, {2040, 2060}, 2069},
        {"one replacement in the last year allowed", 2020, 50, 44, 1, {2064}, 2069},
        {"a lifespan beyond the allowed years", 2020, 50, 45, 0, {}, 2069},
        {"a period shorter than the replacement-free years", 2020, 5, 20, 0, {}, 2024},
        {"a period of exactly the replacement-free years", 2020, 6, 1, 0, {}, 2025},
        {"a lifespan of one year", 2020, 8, 1, 2, {2021, 2022}, 2027},
        // Near the end of the u32 years the booking years and the replacement
        // years wrap on their own; there are always calc_replacements of the
        // latter, Y0 + k x L for k = 1 to the count.
        {"no year wraps", 4294967200u, 50, 20, 2, {4294967220u, 4294967240u}, 4294967249u},
        {"the first replacement and the end wrap", 4294967290u, 50, 20, 2, {14, 34}, 43},
        {"only the later replacements wrap",
         4294967000u,
         1000,
         100,
         9,
         {4294967100u, 4294967200u, 4, 104, 204, 304, 404, 504, 604},
         703},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The density of 5.0 must not show in the results, because the units agree: if it were
        // used, the stage amount of 6 would turn into 30 for a1_3.
        ProductNode node = product_node({3.0, 5.0, c.lifespan}, usual_stages());
        ASSERT_EQ(
            node.calculate(building(c.initial_year, c.timespan, 0.0), element(2.0), Construction{}),
            std::nullopt);

        EXPECT_EQ(node.calc_stage_amount, 6.0);
        EXPECT_EQ(node.calc_stage_amount_unit, "kg");
        // Amount and weight are separate figures: production books with the 6.0, while c4 and d
        // are scaled from the weight of 24.
        EXPECT_EQ(node.calc_indicator_amount_a1_3, 6.0);
        EXPECT_EQ(node.calc_weight, 24.0);
        EXPECT_EQ(node.calc_demo_weight, 0.0);
        EXPECT_EQ(node.results.weight, 24.0);
        EXPECT_EQ(node.results.demo_weight, 0.0);
        EXPECT_EQ(node.calc_replacements, c.replacements);

        const StageNode& production = node.children[0];
        const StageNode& end_of_life = node.children[1];
        const StageNode& benefits = node.children[2];
        EXPECT_EQ(years_of(production.results, STAGE_A1_3, "gwp"), booked(c.initial_year, 30.0));
        EXPECT_EQ(years_of(production.results, STAGE_B4_A, "gwp"),
                  replacement_years(c.replacement_years, 30.0));
        EXPECT_EQ(years_of(end_of_life.results, STAGE_C4, "gwp"), booked(c.end_year, 9.0));
        // The replacements of c4 and of d both go to the same stage key, each within its own stage
        // node, so neither overwrites the other.
        EXPECT_EQ(years_of(end_of_life.results, STAGE_B4_C, "gwp"),
                  replacement_years(c.replacement_years, 9.0));
        EXPECT_EQ(years_of(benefits.results, STAGE_D, "gwp"), booked(c.end_year, 12.0));
        EXPECT_EQ(years_of(benefits.results, STAGE_B4_C, "gwp"),
                  replacement_years(c.replacement_years, 12.0));
        for (const StageNode& stage : node.children) {
            // The count is set on every stage, also when it is 0 and the replacement stage holds
            // just the placeholder.
            EXPECT_EQ(stage.calc_replacements, c.replacements) << stage.datamodel.stage;
            // The own stage, the replacement stage, "b4" and "sum".
            EXPECT_EQ(stage.results.stages.size(), 4u) << stage.datamodel.stage;
        }
        // "b4" is the replacements; "sum" the own stage plus them.
        const double replaced = 30.0 * static_cast<double>(c.replacement_years.size());
        EXPECT_EQ(years_of(production.results, STAGE_B4, "gwp").at(FINAL_YEAR), replaced);
        EXPECT_EQ(years_of(production.results, STAGE_SUM, "gwp").at(FINAL_YEAR), 30.0 + replaced);
        // The product's own results wait for the hierarchy sums.
        EXPECT_TRUE(node.results.stages.empty());
    }
}

TEST(ProductCalculation, BooksEveryIndicatorInOperationOrder) {
    // Values that round, so the order of the operations shows in the bits.
    ProductNode node =
        product_node({0.3, 7.0, 20}, {{"a1_3", 0.7, 3.0, 0.1, "m3", "kg"}, {"c3", 0.3, 1.1, 0.2}});
    ASSERT_EQ(node.calculate(building(2020, 30, 0.0), element(1.7), Construction{}), std::nullopt);
    // Roughly 0.3 x 1.7 = 0.51, times the density 7 is 3.57, times the quantity 0.7 is 2.499. The
    // density applies because the stage is in m3 and its indicators in kg.
    const double stage_amount = 0.3 * 1.7;
    const double a1_3_amount = 7.0 * stage_amount;
    const double weight = a1_3_amount * 0.7;
    EXPECT_EQ(node.calc_stage_amount, stage_amount);
    EXPECT_EQ(node.calc_indicator_amount_a1_3, a1_3_amount);
    EXPECT_EQ(node.calc_weight, weight);
    // The reciprocal is taken first and then multiplied. Writing weight / 0.3 is the same on paper
    // but may differ in the last bit.
    const double c3_amount = weight * (1.0 / 0.3);
    for (std::size_t i = 0; i < INDICATORS.size(); ++i) {
        SCOPED_TRACE(INDICATORS[i]);
        // Divide by the factor first, then multiply by the amount; the exact comparison fixes that
        // order for every indicator.
        const double a1_3 = (0.1 + static_cast<double>(i)) / 3.0 * a1_3_amount;
        const double c3 = (0.2 + static_cast<double>(i)) / 1.1 * c3_amount;
        EXPECT_EQ(years_of(node.children[0].results, STAGE_A1_3, INDICATORS[i]),
                  booked(2020, a1_3));
        EXPECT_EQ(years_of(node.children[1].results, STAGE_C3, INDICATORS[i]), booked(2049, c3));
        // (30 - 6) / 20 = 1 replacement, in 2040.
        EXPECT_EQ(years_of(node.children[0].results, STAGE_B4_A, INDICATORS[i]),
                  booked(2040, a1_3));
        EXPECT_EQ(years_of(node.children[1].results, STAGE_B4_C, INDICATORS[i]), booked(2040, c3));
    }
}

TEST(ProductCalculation, TheElementAmountDecidesDemolitionAndReplacements) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    ProductNode node = product_node({3.0, 5.0, 20}, usual_stages());

    // Demolition: W becomes the demolition weight; production books nothing.
    ASSERT_EQ(node.calculate(building(2020, 50, 0.0), element(-2.0), Construction{}), std::nullopt);
    EXPECT_EQ(node.calc_stage_amount, 6.0);
    EXPECT_EQ(node.calc_weight, 0.0);
    EXPECT_EQ(node.calc_demo_weight, 24.0);
    EXPECT_EQ(node.results.weight, 0.0);
    EXPECT_EQ(node.results.demo_weight, 24.0);
    EXPECT_EQ(node.calc_replacements, 0u);
    EXPECT_EQ(node.children[0].calc_replacements, 0u);
    for (std::string_view code : INDICATORS) {
        SCOPED_TRACE(code);
        EXPECT_EQ(years_of(node.children[0].results, STAGE_A1_3, code), placeholder());
        EXPECT_EQ(years_of(node.children[0].results, STAGE_B4_A, code), placeholder());
        EXPECT_EQ(years_of(node.children[1].results, STAGE_B4_C, code), placeholder());
        EXPECT_EQ(years_of(node.children[2].results, STAGE_B4_C, code), placeholder());
    }
    EXPECT_EQ(years_of(node.children[1].results, STAGE_C4, "gwp"), booked(2069, 9.0));
    EXPECT_EQ(years_of(node.children[2].results, STAGE_D, "gwp"), booked(2069, 12.0));
    // End of life and benefits keep a count of 2 although their replacement stages hold only the
    // placeholder. A count above 0 on a stage therefore does not mean that replacements were
    // booked.
    EXPECT_EQ(node.children[1].calc_replacements, 2u);
    EXPECT_EQ(node.children[2].calc_replacements, 2u);

    // Nothing: every value is zero, and the replacements are still booked.
    node = product_node({3.0, 5.0, 20}, usual_stages());
    ASSERT_EQ(node.calculate(building(2020, 50, 0.0), element(0.0), Construction{}), std::nullopt);
    EXPECT_EQ(node.calc_weight, 0.0);
    EXPECT_EQ(node.calc_demo_weight, 0.0);
    EXPECT_EQ(node.calc_replacements, 2u);
    EXPECT_EQ(years_of(node.children[0].results, STAGE_A1_3, "gwp"), booked(2020, 0.0));
    // Zero counts as built, so 2040 and 2060 appear with 0.0 instead of the bare placeholder.
    EXPECT_EQ(years_of(node.children[0].results, STAGE_B4_A, "gwp"),
              replacement_years({2040, 2060}, 0.0));
    EXPECT_EQ(years_of(node.children[1].results, STAGE_B4_C, "gwp"),
              replacement_years({2040, 2060}, 0.0));

    // Not a number: not demolished, not replaced, NaN everywhere it flows.
    node = product_node({3.0, 5.0, 20}, usual_stages());
    // Each ordered comparison with NaN is false, so an amount of NaN is neither below zero nor at
    // or above it. It ends up with no demolition weight and no booked replacements, although the
    // count is still 2.
    ASSERT_EQ(node.calculate(building(2020, 50, 0.0), element(nan), Construction{}), std::nullopt);
    EXPECT_TRUE(std::isnan(node.calc_stage_amount));
    EXPECT_TRUE(std::isnan(node.calc_weight));
    EXPECT_EQ(node.calc_demo_weight, 0.0);
    EXPECT_EQ(node.calc_replacements, 2u);
    for (const StageNode& stage : node.children) {
        SCOPED_TRACE(stage.datamodel.stage);
        const std::string key = stage.datamodel.stage;
        const Years own = years_of(stage.results, key, "gwp");
        // Guards the begin() below. The map is sorted and FINAL_YEAR is 9999, so the first entry
        // is the stage's own year, 2020 or 2069. isnan is needed because NaN does not equal
        // itself.
        ASSERT_EQ(own.size(), 2u);
        EXPECT_TRUE(std::isnan(own.begin()->second));
        EXPECT_EQ(years_of(stage.results, key == "a1_3" ? STAGE_B4_A : STAGE_B4_C, "gwp"),
                  placeholder());
    }
}

TEST(ProductCalculation, UnitsThatDifferOnlyInCaseAndBlanksNeedNoDensity) {
    struct Case {
        const char* stage_unit;
        const char* indicator_unit;
        double expected_factor;
    };
    // Only the ends are trimmed, so "k g" differs from "kg". Two empty units agree, while one
    // empty unit does not match "kg". When they differ the factor is the density 5, giving an
    // amount of 30 and a weight of 120.
    const Case cases[] = {
        {"kg", "kg", 1.0}, {" KG\t", "kg ", 1.0}, {"", "", 1.0},      {"M\u00b2", "m\u00b2", 1.0},
        {"m3", "kg", 5.0}, {"kg", "kgs", 5.0},    {"k g", "kg", 5.0}, {"", "kg", 5.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.stage_unit) + " / " + c.indicator_unit);
        ProductNode node = product_node(
            {3.0, 5.0, 20},
            {{"a1_3", 4.0, 2.0, 10.0, c.stage_unit, c.indicator_unit}, {"c3", 8.0, 1.0, 3.0}});
        ASSERT_EQ(node.calculate(building(2020, 50, 0.0), element(2.0), Construction{}),
                  std::nullopt);
        EXPECT_EQ(node.calc_indicator_amount_a1_3, c.expected_factor * 6.0);
        EXPECT_EQ(node.calc_weight, c.expected_factor * 6.0 * 4.0);
        // Trimming and lower-casing serve the comparison alone; " KG\t" is kept with its blanks.
        EXPECT_EQ(node.calc_stage_amount_unit, c.stage_unit);  // as stored
    }
}

TEST(ProductCalculation, StageTextsMatchLowerCasedAndTrimmed) {
    ProductNode node =
        product_node({3.0, 5.0, 20}, {{" A1_3 ", 4.0, 2.0, 10.0}, {"C4\t", 8.0, 1.0, 3.0}});
    // The stage link's text is not what is matched: only the stage record's.
    node.children[0].linkmodel.stage = "x";

    struct Case {
        const char* query;
        std::optional<std::size_t> expected;
    };
    // The query is normalised like the stored text, so " A1_3" and "c4 \n" both match. A stage the
    // product lacks gives no index.
    const Case cases[] = {{"a1_3", 0},  {" A1_3", 0},         {"c4", 1},
                          {"c4 \n", 1}, {"c3", std::nullopt}, {"x", std::nullopt}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.query);
        EXPECT_EQ(node.get_stage_index(c.query), c.expected);
    }

    ASSERT_EQ(node.calculate(building(2020, 50, 0.0), element(2.0), Construction{}), std::nullopt);
    EXPECT_EQ(years_of(node.children[0].results, STAGE_A1_3, "gwp"), booked(2020, 30.0));
    // Results are filed under the fixed stage name, not under the record's " A1_3 ", so later
    // lookups need no normalising.
    EXPECT_EQ(node.children[0].results.stages.find(STAGE_A1_3)->stage, STAGE_A1_3);
    EXPECT_EQ(years_of(node.children[1].results, STAGE_C4, "gwp"), booked(2069, 9.0));
    EXPECT_EQ(node.calc_replacements, 2u);
}

TEST(ProductCalculation, StagesThatDoNotFitAreReportedAndNothingIsWritten) {
    // The text depends on the product record alone, so a node without stages is enough to get it.
    const std::string product_text = product_node({}, {}).datamodel.to_string();
    struct Case {
        std::vector<std::string> stages;
        SharedError::Kind kind;
        std::string text;
    };
    // The missing a1_3 is reported ahead of a missing end of life, as the empty list shows. Having
    // both c3 and c4 gives the same message as having neither. A repeated c3 or d passes those two
    // checks and is then caught by the number of stages, which the message prints.
    const Case cases[] = {
        {{}, SharedError::Kind::MissingStage, "Missing stage A1_3"},
        {{"c3", "d"}, SharedError::Kind::MissingStage, "Missing stage A1_3"},
        {{"a1_3"}, SharedError::Kind::MissingStage, "Missing one of stage C3 or C4"},
        {{"a1_3", "c3", "c4"}, SharedError::Kind::MissingStage, "Missing one of stage C3 or C4"},
        {{"a1_3", "c3", "c3"},
         SharedError::Kind::SkippingStageCalculation,
         "Missing or too many stages, skipping for calculation (Product: " + product_text +
             ", Product link: 5:40, Stages: 3)"},
        {{"a1_3", "c4", "d", "d"},
         SharedError::Kind::SkippingStageCalculation,
         "Missing or too many stages, skipping for calculation (Product: " + product_text +
             ", Product link: 5:40, Stages: 4)"},
    };
    for (const Case& c : cases) {
        std::vector<StageValues> stages;
        std::string trace;
        for (const std::string& stage : c.stages) {
            // Just the stage text is set; quantity, factor and gwp keep their default of 1.0, so
            // the product would calculate if its stages fitted.
            stages.push_back({stage});
            trace += stage + " ";
        }
        SCOPED_TRACE(trace);
        ProductNode node = product_node({}, stages);
        const ErrorResult error =
            node.calculate(building(2020, 50, 0.0), element(2.0), Construction{});
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(error->kind(), c.kind);
        EXPECT_EQ(error->to_string(), c.text);
        EXPECT_EQ(node.calc_stage_amount, 0.0);
        EXPECT_EQ(node.calc_weight, 0.0);
        // The result weight stays unset, which is different from the 0.0 that a demolished product
        // gets.
        EXPECT_FALSE(node.results.weight.has_value());
        for (const StageNode& stage : node.children) {
            EXPECT_TRUE(stage.results.stages.empty());
        }
    }
}

TEST(ProductCalculation, AStageRowWithoutFactorOrQuantityGivesInfinityOrNaN) {
    // A "Stages" row without Factor and Quantity reads both as 0.0; the
    // divisions by them go through. Link amount 3, |A| 2: stage amount 6.
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* name;
        std::vector<StageValues> stages;
        double weight;
        double production_gwp;  // booked in 2020 and in each replacement year
        double end_of_life_gwp;
    };
    // Doubles divide by zero without a fault: 3 / 0 is infinity and 0 / 0 is NaN. In the NaN case
    // of the end-of-life row, the amount 24 x 1/0 is infinite as well, but NaN times infinity
    // remains NaN.
    const Case cases[] = {
        // W = 6 x 0; a1_3 = 10 / 0 x 6; c4 = 3 / 1 x (0 x 1/8).
        {"production row", {{"a1_3", 0.0, 0.0, 10.0}, {"c4", 8.0, 1.0, 3.0}}, 0.0, inf, 0.0},
        // W = 6 x 4 = 24; c4 = 3 / 0 x (24 x 1/0).
        {"end-of-life row", {{"a1_3", 4.0, 2.0, 10.0}, {"c4", 0.0, 0.0, 3.0}}, 24.0, 30.0, inf},
        // An indicator of 0 as well: 0 / 0 is NaN.
        {"end-of-life row with gwp 0",
         {{"a1_3", 4.0, 2.0, 10.0}, {"c4", 0.0, 0.0, 0.0}},
         24.0,
         30.0,
         nan},
        {"production row with gwp 0",
         {{"a1_3", 0.0, 0.0, 0.0}, {"c4", 8.0, 1.0, 3.0}},
         0.0,
         nan,
         0.0},
    };
    // NaN never equals itself, so it needs its own branch. Infinity does compare equal to infinity
    // and takes the ordinary one.
    const auto same = [](double expected, double actual) {
        return std::isnan(expected) ? std::isnan(actual) : actual == expected;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProductNode node = product_node({3.0, 5.0, 20}, c.stages);
        ASSERT_EQ(node.calculate(building(2020, 50, 0.0), element(2.0), Construction{}),
                  std::nullopt);
        EXPECT_EQ(node.calc_weight, c.weight);
        const Years production = years_of(node.children[0].results, STAGE_A1_3, "gwp");
        const Years end_of_life = years_of(node.children[1].results, STAGE_C4, "gwp");
        const Years replaced = years_of(node.children[1].results, STAGE_B4_C, "gwp");
        ASSERT_EQ(production.size(), 2u);
        ASSERT_EQ(end_of_life.size(), 2u);
        // The replacement years come from timespan and lifespan alone, so infinite or NaN values
        // do not change how many entries there are.
        ASSERT_EQ(replaced.size(), 3u);  // 2040, 2060 and the total
        EXPECT_TRUE(same(c.production_gwp, production.at(2020))) << production.at(2020);
        EXPECT_TRUE(same(c.production_gwp, production.at(FINAL_YEAR)));
        EXPECT_TRUE(same(c.end_of_life_gwp, end_of_life.at(2069))) << end_of_life.at(2069);
        EXPECT_TRUE(same(c.end_of_life_gwp, replaced.at(2040)));
        // The document writes every value that is no finite number as null.
        for (const double value : {production.at(2020), end_of_life.at(2069)}) {
            // The call appends to the string, so each value starts with an empty one.
            std::string json;
            append_json_f64(json, value);
            EXPECT_EQ(json == "null", !std::isfinite(value)) << json;
        }
    }
}

TEST(ProductCalculation, ALifespanOfZeroIsAFaultNamingTheProductLink) {
    // A negative amount faults too, although a demolished product ends with a count of 0: the
    // division by the lifespan is made whatever the sign.
    for (double amount : {2.0, -2.0}) {
        SCOPED_TRACE(amount);
        ProductNode node = product_node({3.0, 5.0, 0}, usual_stages());
        try {
            (void)node.calculate(building(2020, 50, 0.0), element(amount), Construction{});
            ADD_FAILURE() << "no fault";
        } catch (const Fault& f) {
            const std::string message = f.what();
            EXPECT_NE(message.find("divide by zero"), std::string::npos) << message;
            // Only the two parts that matter are searched for, so the rest of the wording may
            // change. 6:41 is the link row's own identity, not the product's 5:40.
            EXPECT_NE(message.find("product link 6:41"), std::string::npos) << message;
        }
    }
}

// A building whose element branch holds the given products, one category each,
// in one super category, after an element without construction and a
// construction without products.
BuildingNode building_with(std::vector<ProductNode> products) {
    // Category 0 is `lonely`, with one element that has no construction and one whose construction
    // has no product. The given products follow from category 1 on, so products[0] sits in
    // category 1.
    BuildingNode bld{building(2020, 50, 0.0)};
    SuperCategoryNode super_category{SuperCategory{}};
    CategoryNode lonely{Category{}};
    lonely.add_child(ElementNode{element(2.0), Source{}});
    ElementNode empty_construction{element(2.0), Source{}};
    empty_construction.add_child(ConstructionNode{Construction{}, Source{}});
    lonely.add_child(std::move(empty_construction));
    super_category.add_child(std::move(lonely));
    for (ProductNode& product : products) {
        ConstructionNode construction{Construction{}, Source{}};
        // Each level is filled before it is moved into its parent, because a moved-from node
        // should not be added to afterwards.
        construction.add_child(std::move(product));
        ElementNode elm{element(2.0), Source{}};
        elm.add_child(std::move(construction));
        CategoryNode category{Category{}};
        category.add_child(std::move(elm));
        super_category.add_child(std::move(category));
    }
    bld.all_elements_child.add_child(std::move(super_category));
    return bld;
}

// `category` starts at 1 for the nodes of building_with: category 0 has no construction under its
// first element, and indexing there would run past an empty list. The reference points into `bld`
// and lives no longer than it does.
const ProductNode& product_at(const BuildingNode& bld, std::size_t category) {
    return bld.all_elements_child.children[0]
        .children[category]
        .children[0]
        .children[0]
        .children[0];
}

TEST(BuildingCalculation, CalculatesTheOperationThenWalksTheElementsToTheFirstError) {
    // The middle product has only a1_3, so the walk stops at category 2, with a complete product
    // on either side of it.
    BuildingNode bld =
        building_with({product_node({}, usual_stages()), product_node({}, {{"a1_3"}}),
                       product_node({}, usual_stages())});
    // building_with sets the floor area to 0.0, which would make the usage multiplier zero. With
    // 2.0 it becomes 1.5 x 2.0 = 3.0.
    bld.datamodel.floor_area = 2.0;
    Operation opr;
    opr.electricity_consumption = 1.5;
    bld.operation_child = OperationNode{opr, OperationScenario{}};
    OperationUtility electricity;
    electricity.is_electricity = true;
    OperationDataPoint point;
    point.year = 2020;
    OperationIndicatorGroup group;
    group.gwp = 1.0;
    OperationDataPointNode point_node{point};
    point_node.add_child(OperationIndicatorGroupNode{group});
    OperationUtilityNode utility{electricity, 1.5};
    utility.add_child(std::move(point_node));
    bld.operation_child.add_child(std::move(utility));

    const ErrorResult error = bld.calculate();
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->to_string(), "Missing one of stage C3 or C4");
    // The operation side comes first, with the building's own record.
    EXPECT_EQ(bld.operation_child.children[0].calc_usage_multiplier, 3.0);
    // One data point with gwp 1.0 serves all 50 years, so the total is 150. Finding it despite the
    // later error shows that the operation is calculated before the elements.
    EXPECT_EQ(years_of(bld.operation_child.children[0].results, STAGE_B6, "gwp").at(FINAL_YEAR),
              50 * 3.0);
    EXPECT_EQ(product_at(bld, 1).calc_weight, 24.0);
    // Category 2 failed its checks before any weight was set. Category 3 would come out at 24 like
    // the first one, so its 0.0 shows that the walk ended at the error.
    EXPECT_EQ(product_at(bld, 2).calc_weight, 0.0);
    EXPECT_EQ(product_at(bld, 3).calc_weight, 0.0);
    EXPECT_TRUE(product_at(bld, 3).children[0].results.stages.empty());
    // The calculation fills the results of the utilities and the stages only; the building's own
    // sums are not part of this call.
    EXPECT_TRUE(bld.results.stages.empty());
}

TEST(BuildingCalculation, PassesOverElementsWithoutConstructionAndEmptyConstructions) {
    BuildingNode bld = building_with({product_node({}, usual_stages())});
    // Category 0 is walked first, so its two incomplete elements must be passed over without an
    // error for the product in category 1 to be reached.
    EXPECT_EQ(bld.calculate(), std::nullopt);
    EXPECT_EQ(product_at(bld, 1).calc_replacements, 2u);
    EXPECT_EQ(years_of(product_at(bld, 1).children[1].results, STAGE_C4, "gwp"), booked(2069, 9.0));

    // No super category has been added at all, and an empty tree is not an error either.
    BuildingNode bare{building(2020, 50, 0.0)};
    EXPECT_EQ(bare.calculate(), std::nullopt);
}

}  // namespace
}  // namespace verdane
