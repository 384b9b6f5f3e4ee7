// Tests of the result containers: totals, derived stages, merging a child's
// results, the visiting order of the three maps and deep copies.

#include "tree_results.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "number_text.h"
#include "tree_constants.h"

namespace verdane {
namespace {

// Year 0 in a row means "the indicator without any year"; an empty indicator
// means "the stage without any indicator".
constexpr uint32_t NO_YEAR = 0;

// The text fields are views, so the strings behind them must live until make_results has copied
// them; the literals in the tests do. One row stands for one year entry, or for a bare indicator
// or stage when it uses the special values above.
struct Row {
    std::string_view stage;
    std::string_view indicator;
    uint32_t year;
    double value;
};

// Builds results whose maps receive the rows' keys in the rows' order.
TreeResults make_results(const std::vector<Row>& rows) {
    TreeResults results;
    for (const Row& row : rows) {
        // The check comes before the insertion because insert_or_assign would replace a stage that
        // earlier rows have already filled. Two rows for "b6" therefore end up in the same stage,
        // which keeps the place in the insertion order that its first row gave it.
        if (!results.stages.contains(row.stage)) {
            results.stages.insert_or_assign(std::string(row.stage),
                                            TreeResultStage(std::string(row.stage)));
        }
        // The stage is looked up again for each row and the reference is dropped at the end of the
        // row, so the helper does not depend on entries keeping their address while later stages
        // are inserted.
        TreeResultStage& stage = *results.stages.find(row.stage);
        // A row without an indicator ends here, after making sure that its stage exists; its year
        // and value are ignored. This is how the tests build a stage that prints as "sum{}".
        if (row.indicator.empty()) {
            continue;
        }
        if (!stage.indicators.contains(row.indicator)) {
            stage.indicators.insert_or_assign(std::string(row.indicator),
                                              TreeResultIndicator(std::string(row.indicator)));
        }
        // With year 0 the indicator exists but gets no entry, and the row's value is dropped. For
        // other years a repeated row replaces the value, so the last one counts. An entry for the
        // real year 0 can't be built this way; years_of further down can do it.
        if (row.year != NO_YEAR) {
            stage.indicators.find(row.indicator)
                ->years.insert_or_assign(row.year, TreeResultYear(row.year, row.value));
        }
    }
    return results;
}

// The years as "year=value" pairs in visiting order, such as "2020=1 9999=1".
std::string describe_years(const ResultYears& years) {
    std::string out;
    const char* separator = "";
    for (const auto& [year, entry] : years) {
        // The year is held twice, as the key of the map and inside the entry, and a merge or copy
        // could let the two drift apart. Checking here covers each test that describes its
        // results. A mismatch is recorded as a failure of the running test and the text is still
        // completed.
        EXPECT_EQ(year, entry.year);
        // std::exchange hands back the old separator and leaves a space behind, so the first entry
        // gets nothing in front and the later ones get one space, without a trailing space to cut
        // off.
        out += std::exchange(separator, " ");
        append_decimal(out, year);
        out += "=" + display_f64(entry.value);
    }
    return out;
}

// Appends to the caller's string instead of returning a new one, so a test that describes two
// things with one string has to clear it in between. An indicator without years still shows, as
// "odp{}".
void describe_indicator(std::string& out, const TreeResultIndicator& indicator) {
    out += indicator.indicator.view();
    out += "{" + describe_years(indicator.years) + "}";
}

void describe_stage(std::string& out, const TreeResultStage& stage) {
    out += stage.stage + "{";
    const char* separator = "";
    for (const auto& [code, indicator] : stage.indicators) {
        // The same agreement between key and content as for the years, here for the indicator
        // code; describe checks it for the stage name as well.
        EXPECT_EQ(code, indicator.indicator);
        out += std::exchange(separator, " ");
        describe_indicator(out, indicator);
    }
    out += "}";
}

// One text of all stages, indicators and years in the maps' visiting order,
// such as "b6{gwp{2020=1 9999=1}} sum{}".
std::string describe(const TreeResults& results) {
    std::string out;
    const char* separator = "";
    for (const auto& [key, stage] : results.stages) {
        EXPECT_EQ(key, stage.stage);
        out += std::exchange(separator, " ");
        describe_stage(out, stage);
    }
    return out;
}

// Pins the starting state that the other tests build on: no entries, weights that are absent
// rather than 0, and the type name that each container carries. The absent weight matters when
// results are merged, where a missing weight and a weight of 0 are different states.
TEST(TreeResults, NewContainersAreEmptyAndNamed) {
    TreeResults results;
    EXPECT_EQ(results.node_type, "Results");
    EXPECT_TRUE(results.stages.empty());
    EXPECT_FALSE(results.weight.has_value());
    EXPECT_FALSE(results.demo_weight.has_value());
    TreeResultStage stage("c3");
    EXPECT_EQ(stage.node_type, "ResultStage");
    EXPECT_EQ(stage.stage, "c3");
    EXPECT_TRUE(stage.indicators.empty());
    TreeResultIndicator indicator("ep");
    EXPECT_EQ(indicator.node_type, "ResultIndicator");
    EXPECT_EQ(indicator.indicator, "ep");
    EXPECT_TRUE(indicator.years.empty());
    TreeResultYear year(2031, -0.5);
    EXPECT_EQ(year.node_type, "ResultYear");
    EXPECT_EQ(year.year, 2031u);
    EXPECT_EQ(year.value, -0.5);
}

// The total is stored as an ordinary entry for the year 9999, so a later call reads it like any
// other year. In the case with two runs the first gives 1 + 2 = 3 and the second 1 + 2 + 3 = 6.
// Callers that want a plain total must therefore run the calculation once per set of values.
TEST(TreeResults, TimeSumAddsTheYearsInAscendingOrderUnderTheFinalYear) {
    struct Case {
        const char* name;
        std::vector<Row> rows;
        int runs;
        const char* expected;
    };
    // The expected texts also fix what happens at the edges. No years give a total of 0 rather
    // than no entry, a stored 9999 takes part before it is overwritten (1 + 5 = 6), and a stage
    // without indicators gains nothing, since totals are made per indicator.
    const Case cases[] = {
        {"two years",
         {{"b6", "gwp", 2020, 1.0}, {"b6", "gwp", 2021, 2.0}},
         1,
         "b6{gwp{2020=1 2021=2 9999=3}}"},
        {"a second run counts the first total",
         {{"b6", "gwp", 2020, 1.0}, {"b6", "gwp", 2021, 2.0}},
         2,
         "b6{gwp{2020=1 2021=2 9999=6}}"},
        {"indicator without years", {{"a1_3", "odp", NO_YEAR, 0.0}}, 1, "a1_3{odp{9999=0}}"},
        {"a value stored for the year 9999 is counted, then replaced",
         {{"d", "ap", 9999, 5.0}, {"d", "ap", 2020, 1.0}},
         1,
         "d{ap{2020=1 9999=6}}"},
        {"every indicator of every stage, stages without indicators untouched",
         {{"c4", "gwp", 2030, 0.25},
          {"c4", "penr", 2030, -4.0},
          {"a1_3", "gwp", 2025, 7.0},
          {"sum", "", NO_YEAR, 0.0}},
         1,
         "a1_3{gwp{2025=7 9999=7}} c4{gwp{2030=0.25 9999=0.25} penr{2030=-4 9999=-4}} sum{}"},
        // Inserted as 1e16, -1e16, 1.0, this would total 1; added by ascending
        // year the 1.0 is lost against 1e16 before -1e16 cancels it.
        {"the total follows the ascending years, not the insertion order",
         {{"b6", "gwp", 2020, 1e16}, {"b6", "gwp", 2050, -1e16}, {"b6", "gwp", 2030, 1.0}},
         1,
         "b6{gwp{2020=10000000000000000 2030=1 2050=-10000000000000000 9999=0}}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TreeResults results = make_results(c.rows);
        for (int run = 0; run < c.runs; ++run) {
            // In the rounding case neighbouring doubles near 1e16 lie 2 apart, so 1e16 + 1 rounds
            // back to 1e16 and the total becomes 0. A change to the order of addition would show
            // up here as 1.
            results.calculate_time_sum();
        }
        EXPECT_EQ(describe(results), c.expected);
    }
}

// Two steps depend on each other: b4 is built from b4_a and b4_c first, and the sum then reads the
// new b4. In the reverse order the sum would miss b4 or count an outdated one.
TEST(TreeResults, StageSumsDeriveB4FromItsPartsAndSumFromTheSumList) {
    struct Case {
        const char* name;
        std::vector<Row> rows;
        const char* expected;
    };
    // The parts b4_a and b4_c reach the sum through b4 alone. With a1_3 = 10 and b4_a = 4 the sum
    // is 10 + 4 = 14, where counting the part again would give 18. In the last case the 2020
    // values of gwp give 1 + 4 - 8 = -3, and the 9999 entries are added like other years, 1 + 2 =
    // 3.
    const Case cases[] = {
        {"only b6: sum equals b6 and no b4",
         {{"b6", "gwp", 2020, 1.0}, {"b6", "gwp", 2021, 2.0}, {"b6", "odp", 2020, 0.5}},
         "b6{gwp{2020=1 2021=2} odp{2020=0.5}} sum{gwp{2020=1 2021=2} odp{2020=0.5}}"},
        {"a1_3 and b4_a: b4 equals b4_a, sum adds a1_3 and b4 once",
         {{"a1_3", "gwp", 2020, 10.0}, {"b4_a", "gwp", 2020, 4.0}, {"b4_a", "gwp", 2040, 4.0}},
         "a1_3{gwp{2020=10}} b4{gwp{2020=4 2040=4}} b4_a{gwp{2020=4 2040=4}} "
         "sum{gwp{2020=14 2040=4}}"},
        {"b4 adds b4_a and b4_c year by year",
         {{"b4_a", "gwp", 2020, 1.0}, {"b4_a", "gwp", 2030, 2.0}, {"b4_c", "gwp", 2030, 0.25}},
         "b4{gwp{2020=1 2030=2.25}} b4_a{gwp{2020=1 2030=2}} b4_c{gwp{2030=0.25}} "
         "sum{gwp{2020=1 2030=2.25}}"},
        {"empty results get one empty sum", {}, "sum{}"},
        {"a new b4 replaces the old one without adding it",
         {{"b4", "gwp", 2020, 100.0}, {"b4", "odp", 2020, 100.0}, {"b4_c", "gwp", 2020, 1.0}},
         "b4{gwp{2020=1}} b4_c{gwp{2020=1}} sum{gwp{2020=1}}"},
        {"without b4_a and b4_c an existing b4 stays",
         {{"b4", "gwp", 2020, 5.0}},
         "b4{gwp{2020=5}} sum{gwp{2020=5}}"},
        {"a new sum replaces the old one",
         {{"sum", "gwp", 2020, 100.0}, {"sum", "ser", 2020, 1.0}, {"c4", "gwp", 2020, 2.0}},
         "c4{gwp{2020=2}} sum{gwp{2020=2}}"},
        {"sum is the union of all six stages, totals included",
         {{"a1_3", "gwp", 2020, 1.0},
          {"a1_3", "gwp", 9999, 1.0},
          {"b4_c", "gwp", 2030, 2.0},
          {"b4_c", "gwp", 9999, 2.0},
          {"b6", "odp", 2021, 3.0},
          {"c3", "gwp", 2020, 4.0},
          {"c4", "adpe", 2074, 5.0},
          {"d", "gwp", 2020, -8.0}},
         "a1_3{gwp{2020=1 9999=1}} b4{gwp{2030=2 9999=2}} b4_c{gwp{2030=2 9999=2}} "
         "b6{odp{2021=3}} c3{gwp{2020=4}} c4{adpe{2074=5}} d{gwp{2020=-8}} "
         "sum{gwp{2020=-3 2030=2 9999=3} odp{2021=3} adpe{2074=5}}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TreeResults results = make_results(c.rows);
        // The call reports a failure through its return value, so an empty one means success. Old
        // b4 and sum stages in the input are replaced as a whole, which is why their extra
        // indicators "odp" and "ser" are gone from the expected texts.
        EXPECT_FALSE(results.calculate_stage_sums().has_value());
        EXPECT_EQ(describe(results), c.expected);
    }
}

// Merging adds the child's entries as they stand and derives nothing anew, so b4 and sum have to
// be calculated in the child before they can reach the parent. The parts b4_a and b4_c stay behind
// in the child.
TEST(TreeResults, AddOtherResultsMergesTheHierarchyStagesAndTheWeights) {
    struct Node {
        std::vector<Row> rows;
        std::optional<double> weight;
        std::optional<double> demo_weight;
    };
    struct Case {
        const char* name;
        Node parent;
        std::vector<Node> children;
        const char* expected;
        std::optional<double> weight;
        std::optional<double> demo_weight;
    };
    // In the case with common stages a1_3 gets 1 + 2 = 3 for 2020 and 1 + 5 = 6 for 9999, while
    // the parent's own b4_a keeps 9 although the child holds 4. Weights add when both sides have
    // one, a single one is taken over, and two absent ones stay absent, so a missing weight is not
    // turned into 0.
    const Case cases[] = {
        {"a child of only b4_a and b4_c adds nothing but its weight",
         {{{"a1_3", "gwp", 2020, 1.0}}, std::nullopt, std::nullopt},
         {{{{"b4_a", "gwp", 2020, 2.0}, {"b4_c", "gwp", 2020, 3.0}}, 2.5, std::nullopt}},
         "a1_3{gwp{2020=1}}",
         2.5,
         std::nullopt},
        {"weights of two children add up",
         {{}, std::nullopt, std::nullopt},
         {{{}, 2.5, std::nullopt}, {{}, 1.5, std::nullopt}},
         "",
         4.0,
         std::nullopt},
        {"each weight alone: the present one is kept",
         {{}, std::nullopt, 0.75},
         {{{}, 3.0, std::nullopt}},
         "",
         3.0,
         0.75},
        {"both weights present on both sides", {{}, 1.0, 10.0}, {{{}, 2.0, 20.0}}, "", 3.0, 30.0},
        {"missing stages are copied, common stages merged year by year",
         {{{"a1_3", "gwp", 2020, 1.0},
           {"a1_3", "gwp", 9999, 1.0},
           {"b4_a", "gwp", 2030, 9.0},
           {"sum", "gwp", 9999, 1.0}},
          std::nullopt,
          std::nullopt},
         {{{{"a1_3", "gwp", 2020, 2.0},
            {"a1_3", "gwp", 2030, 3.0},
            {"a1_3", "gwp", 9999, 5.0},
            {"a1_3", "odp", 2020, 0.5},
            {"d", "gwp", 2020, -1.0},
            {"b4_a", "gwp", 2030, 4.0},
            {"sum", "gwp", 9999, 4.0}},
           std::nullopt,
           std::nullopt}},
         "a1_3{gwp{2020=3 2030=3 9999=6} odp{2020=0.5}} b4_a{gwp{2030=9}} d{gwp{2020=-1}} "
         "sum{gwp{9999=5}}",
         std::nullopt,
         std::nullopt},
        {"every stage of the hierarchy travels, from several children",
         {{}, std::nullopt, std::nullopt},
         {{{{"b4", "ep", 2030, 1.0}, {"b6", "ep", 2030, 2.0}, {"c3", "ep", 2030, 3.0}},
           std::nullopt,
           std::nullopt},
          {{{"c4", "ep", 2030, 4.0}, {"b6", "ep", 2031, 5.0}, {"b6", "ep", 2030, 6.0}},
           std::nullopt,
           std::nullopt}},
         "b4{ep{2030=1}} b6{ep{2030=8 2031=5}} c3{ep{2030=3}} c4{ep{2030=4}}",
         std::nullopt,
         std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TreeResults parent = make_results(c.parent.rows);
        parent.weight = c.parent.weight;
        parent.demo_weight = c.parent.demo_weight;
        for (const Node& node : c.children) {
            TreeResults child = make_results(node.rows);
            child.weight = node.weight;
            child.demo_weight = node.demo_weight;
            // The child's text is taken before the merge and compared afterwards, because a merge
            // that moved entries out of the child would still give the right parent.
            const std::string child_before = describe(child);
            EXPECT_FALSE(parent.add_other_results(child).has_value());
            EXPECT_EQ(describe(child), child_before);
        }
        EXPECT_EQ(describe(parent), c.expected);
        EXPECT_EQ(parent.weight, c.weight);
        EXPECT_EQ(parent.demo_weight, c.demo_weight);
    }
}

// The rows arrive out of order on purpose. By bytes "b4" comes before "b4_a" because a prefix
// sorts first. "zzz" precedes "GWP" although its bytes are larger, since codes outside the list
// keep the order in which they arrived.
TEST(TreeResults, MapsVisitStagesByBytesIndicatorsByCodeListAndYearsAscending) {
    const TreeResults results = make_results({
        {"sum", "", NO_YEAR, 0.0},
        {"d", "", NO_YEAR, 0.0},
        {"b4_c", "", NO_YEAR, 0.0},
        {"a1_3", "", NO_YEAR, 0.0},
        {"c4", "", NO_YEAR, 0.0},
        {"b6", "", NO_YEAR, 0.0},
        {"b4", "", NO_YEAR, 0.0},
        {"c3", "", NO_YEAR, 0.0},
        {"b4_a", "", NO_YEAR, 0.0},
        {"b6", "zzz", 2020, 1.0},
        {"b6", "ser", 9999, 2.0},
        {"b6", "ser", 2050, 3.0},
        {"b6", "ser", 2020, 4.0},
        {"b6", "gwp", 2021, 5.0},
        {"b6", "GWP", 2021, 6.0},
        {"b6", "odp", 2021, 7.0},
        {"b6", "ap", 2021, 8.0},
        {"b6", "zzz", 2021, 9.0},
    });
    EXPECT_EQ(describe(results),
              "a1_3{} b4{} b4_a{} b4_c{} "
              "b6{gwp{2021=5} odp{2021=7} ap{2021=8} ser{2020=4 2050=3 9999=2} "
              "zzz{2020=1 2021=9} GWP{2021=6}} "
              "c3{} c4{} d{} sum{}");

    // Codes outside the list share one rank; finding and replacing one of
    // them must neither touch the other nor move it.
    TreeResultStage stage = results.stages.find(STAGE_B6)->clone();
    // Replaces the existing "GWP" with an empty indicator. The size must stay at 6, and in the
    // text below "GWP{}" must still stand last; a lookup by rank alone could hit "zzz" instead.
    stage.indicators.insert_or_assign("GWP", TreeResultIndicator("GWP"));
    ASSERT_NE(stage.indicators.find("zzz"), nullptr);
    EXPECT_EQ(stage.indicators.find("zzz")->years.size(), 2u);
    EXPECT_EQ(stage.indicators.find("unknown"), nullptr);
    EXPECT_EQ(stage.indicators.size(), 6u);
    std::string out;
    describe_stage(out, stage);
    EXPECT_EQ(out,
              "b6{gwp{2021=5} odp{2021=7} ap{2021=8} ser{2020=4 2050=3 9999=2} "
              "zzz{2020=1 2021=9} GWP{}}");
}

// Both copies are taken before the source is edited, and the edits cover each level: a changed
// value, a new year and a new indicator. If a level were shared, its edit would appear in the
// copy's text.
TEST(TreeResults, CopiesAreIndependentOfTheirSources) {
    TreeResults results = make_results({{"a1_3", "gwp", 2020, 1.0}, {"a1_3", "odp", 2030, 2.0}});
    // A reference into the results, so the edits below also change what the later merge reads.
    TreeResultStage& source = *results.stages.find(STAGE_A1_3);
    const TreeResultStage stage_copy = source.clone();
    const TreeResultIndicator indicator_copy = source.indicators.find("gwp")->clone();

    source.indicators.find("gwp")->years.find(2020u)->value = 50.0;
    source.indicators.find("gwp")->years.insert_or_assign(2040u, TreeResultYear(2040, 3.0));
    source.indicators.insert_or_assign("ap", TreeResultIndicator("ap"));

    std::string out;
    describe_stage(out, stage_copy);
    EXPECT_EQ(out, "a1_3{gwp{2020=1} odp{2030=2}}");
    EXPECT_EQ(stage_copy.node_type, "ResultStage");
    out.clear();
    describe_indicator(out, indicator_copy);
    EXPECT_EQ(out, "gwp{2020=1}");
    EXPECT_EQ(indicator_copy.node_type, "ResultIndicator");

    // A stage that the parent lacked is copied, not shared with the child.
    TreeResults parent;
    // The parent receives the edited state, with 50 for 2020 and the new empty "ap". The value for
    // 2030 is changed to -1 only after this call, so the 2 expected in the parent shows that it
    // holds its own entries.
    ASSERT_FALSE(parent.add_other_results(results).has_value());
    results.stages.find(STAGE_A1_3)->indicators.find("odp")->years.find(2030u)->value = -1.0;
    EXPECT_EQ(describe(parent), "a1_3{gwp{2020=50 2040=3} odp{2030=2} ap{}}");
}

// Inserts in the given order, without sorting or removing repeats, so a test can choose the order
// in which the container sees the years. For a repeated year the last value stays.
ResultYears years_of(const std::vector<std::pair<uint32_t, double>>& entries) {
    ResultYears years;
    for (const auto& [year, value] : entries) {
        years.insert_or_assign(year, TreeResultYear(year, value));
    }
    return years;
}

TEST(ResultYears, KeepAscendingYearsWhateverTheOrderOfInsertionAndTheirLength) {
    // Descending, repeated and far-apart years, through the two entries kept
    // inline and beyond them.
    ResultYears years =
        years_of({{2050, 1}, {2020, 2}, {9999, 3}, {2020, 4}, {0, 5}, {4294967295u, 6}, {2035, 7}});
    // Seven insertions leave six entries, because 2020 comes twice and its second value 4 replaces
    // the 2. The years 0 and 4294967295 are the smallest and largest a uint32_t can hold, so
    // ordinary handling at both ends is covered.
    EXPECT_EQ(describe_years(years), "0=5 2020=4 2035=7 2050=1 9999=3 4294967295=6");
    EXPECT_EQ(years.size(), 6u);
    EXPECT_EQ(years.find(2036), nullptr);
    ASSERT_NE(years.find(9999), nullptr);
    EXPECT_EQ(years.find(9999)->value, 3.0);

    // Copies and moves of a short and of a long run are whole and independent.
    for (ResultYears source : {years_of({{2020, 1}}), years}) {
        const std::string expected = describe_years(source);
        ResultYears copy = source;
        // The year 1 occurs in neither run, so this makes the copy exactly one entry longer than
        // its source. The size check at the end of the loop relies on that difference.
        copy.insert_or_assign(1, TreeResultYear(1, 1));
        EXPECT_EQ(describe_years(source), expected);
        ResultYears moved = std::move(source);
        EXPECT_EQ(describe_years(moved), expected);
        EXPECT_TRUE(source.empty());  // NOLINT(bugprone-use-after-move): moved-from is empty
        // Assigns to an object that was moved from, which must be usable again. The next line then
        // moves the longer copy over a filled object, whose old entries have to disappear.
        source = moved;
        moved = std::move(copy);
        EXPECT_EQ(describe_years(source), expected);
        EXPECT_EQ(moved.size(), source.size() + 1);
    }
}

// The reference result is built with find and insert_or_assign, so add is checked against the
// simple way of doing the same. For the interleaved case both must give "2010=10 2020=1 2030=33
// 2040=40 2050=5".
TEST(ResultYears, AddingARunEqualsAddingItYearByYear) {
    using Entries = std::vector<std::pair<uint32_t, double>>;
    struct Case {
        const char* name;
        Entries ours;
        Entries theirs;
    };
    const Case cases[] = {
        {"both empty", {}, {}},
        {"ours empty", {}, {{2020, 1}, {2030, 2}, {9999, 3}}},
        {"theirs empty", {{2020, 1}}, {}},
        {"same years", {{2020, 1}, {9999, 2}}, {{2020, 10}, {9999, 20}}},
        {"theirs a subset", {{2020, 1}, {2025, 2}, {9999, 3}}, {{2025, 10}}},
        {"theirs a superset", {{2025, 2}}, {{2020, 10}, {2025, 20}, {2030, 30}, {9999, 40}}},
        {"interleaved", {{2020, 1}, {2030, 3}, {2050, 5}}, {{2010, 10}, {2030, 30}, {2040, 40}}},
        {"disjoint after", {{2020, 1}, {2021, 2}}, {{2030, 3}, {2031, 4}, {2032, 5}}},
        {"disjoint before", {{2030, 3}, {2031, 4}, {2032, 5}}, {{2020, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResultYears expected = years_of(c.ours);
        for (const auto& [year, value] : c.theirs) {
            if (TreeResultYear* existing = expected.find(year)) {
                existing->value = value + existing->value;
            } else {
                expected.insert_or_assign(year, TreeResultYear(year, value));
            }
        }
        ResultYears sum = years_of(c.ours);
        const ResultYears theirs = years_of(c.theirs);
        sum.add(theirs);
        EXPECT_EQ(describe_years(sum), describe_years(expected));
        // The added run is compared with a freshly built one, since add must leave its argument as
        // it was.
        EXPECT_EQ(describe_years(theirs), describe_years(years_of(c.theirs)));
    }
}

// "ser" is on both sides and becomes 2 + 40 = 42, whereas "zzz" has a different year on each side
// and so ends with two entries. "yyy" was inserted before "zzz" in the added stage but comes after
// it in the sum, because the receiving stage already held "zzz".
TEST(ResultIndicators, AddingAStageSumsListedCodesInTheirOrderAndOthersInArrivalOrder) {
    // Listed codes missing on either side, and codes outside the list that
    // are new or shared, in both orders.
    const TreeResults ours = make_results(
        {{"b6", "zzz", 2020, 1.0}, {"b6", "ser", 2020, 2.0}, {"b6", "odp", 2020, 3.0}});
    const TreeResults theirs = make_results({{"b6", "yyy", 2020, 10.0},
                                             {"b6", "gwp", 2021, 20.0},
                                             {"b6", "zzz", 2021, 30.0},
                                             {"b6", "ser", 2020, 40.0},
                                             {"b6", "ap", 2020, 50.0}});
    TreeResultStage sum = ours.stages.find(STAGE_B6)->clone();
    ASSERT_FALSE(sum.add_other_stage(*theirs.stages.find(STAGE_B6)).has_value());
    std::string out;
    describe_stage(out, sum);
    EXPECT_EQ(out,
              "b6{gwp{2021=20} odp{2020=3} ap{2020=50} ser{2020=42} zzz{2020=1 2021=30} "
              "yyy{2020=10}}");
    // Counts "gwp", "odp", "ap" and "ser"; "zzz" and "yyy" are stored as well but do not belong to
    // this count. A listed position that neither side filled must read as absent, which the lookup
    // of "pocp" checks.
    EXPECT_EQ(sum.indicators.listed_count(), 4u);
    EXPECT_EQ(sum.indicators.find("pocp"), nullptr);
    ASSERT_NE(sum.indicators.find("yyy"), nullptr);
    EXPECT_EQ(sum.indicators.find("yyy")->years.size(), 1u);
}

}  // namespace
}  // namespace verdane
