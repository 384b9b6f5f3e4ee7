// Tests of building the calculation tree from the record store and of summing
// the results up a building's subtree.

#include <gtest/gtest.h>

#include <compare>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "fault.h"
#include "number_text.h"
#include "store_fixture.h"
#include "tree.h"

namespace verdane {
namespace {

// Fills a record store by hand, builds a calculation tree from it and checks which nodes appear,
// in what order, and which fault text a broken join gives. Small factories make one record each,
// minimal_store combines them into a store that builds without a fault, and a test changes the
// records it is about before it hands the store to build or build_fault. The outline functions
// turn a finished tree into one line of text, so that a whole branch is compared at once. The last
// test needs no store: it assembles nodes with ready results and checks the totals carried up to
// the building.
constexpr uint32_t TAVRO = TAVRO_DB_ID;
constexpr uint32_t PROJECT = 1;
// A third database, in which minimal_store puts nothing. Tests add records here, often with row
// ids already used elsewhere, to show which joins compare the database as well as the row.
constexpr uint32_t OTHER = 2;

using testing::put;
using testing::record;

Source source(uint32_t db, uint32_t id) {
    return record<Source>(db, id);
}

Building building(uint32_t db, uint32_t id, uint32_t operation_id) {
    Building rec = record<Building>(db, id);
    rec.operation_id = operation_id;
    return rec;
}

// Sets the parsed links directly and no link texts, so the joins run on the parsed links. The
// consumptions 2 and 3 differ so that a test can tell which of them became a utility's amount.
Operation operation(uint32_t db, uint32_t id, Link scenario, Link heat_supply) {
    Operation rec = record<Operation>(db, id);
    rec.electricity_consumption = 2.0;
    rec.heating_consumption = 3.0;
    rec.parsed_scenario_link = scenario;
    rec.parsed_heat_supply_utility_link = heat_supply;
    return rec;
}

OperationUtility utility(uint32_t db, uint32_t id, bool is_electricity) {
    OperationUtility rec = record<OperationUtility>(db, id);
    rec.is_electricity = is_electricity;
    return rec;
}

OperationDataPoint data_point(uint32_t db, uint32_t id, uint32_t scenario_id, uint32_t year) {
    OperationDataPoint rec = record<OperationDataPoint>(db, id);
    rec.scenario_id = scenario_id;
    rec.year = year;
    return rec;
}

// Both ids are bare row numbers. The database comes from the group itself: a group of another
// database does not serve a data point, even if both rows match.
OperationIndicatorGroup indicator_group(uint32_t db, uint32_t id, uint32_t data_point_id,
                                        uint32_t utility_id) {
    OperationIndicatorGroup rec = record<OperationIndicatorGroup>(db, id);
    rec.data_point_id = data_point_id;
    rec.utility_id = utility_id;
    return rec;
}

SuperCategory super_category(uint32_t db, uint32_t id, int32_t order) {
    SuperCategory rec = record<SuperCategory>(db, id);
    rec.order = order;
    return rec;
}

// Without a super category id, or with is_stage set, the category gets no node in the element
// branch.
Category category(uint32_t db, uint32_t id, std::optional<uint32_t> super_category_id,
                  int32_t order, bool is_stage = false) {
    Category rec = record<Category>(db, id);
    rec.super_category_id = super_category_id;
    rec.order = order;
    rec.is_stage = is_stage;
    return rec;
}

// building_id is fixed at 1. The test with several buildings overwrites it on the returned record
// to show that it does not limit where the element appears.
Element element(uint32_t db, uint32_t id, Link construction, uint32_t source_id, int32_t order,
                bool enabled = true) {
    Element rec = record<Element>(db, id);
    rec.building_id = 1;
    rec.parsed_construction_link = construction;
    rec.source_id = source_id;
    rec.order = order;
    rec.enabled = enabled;
    return rec;
}

// category_id is a bare row number that the element branch looks up among the reference database's
// categories, even for a construction of the project.
Construction construction(uint32_t db, uint32_t id, uint32_t category_id, uint32_t source_id) {
    Construction rec = record<Construction>(db, id);
    rec.category_id = category_id;
    rec.source_id = source_id;
    return rec;
}

// The construction is named by row and has to be in the link's own database, while the product
// link carries its database with it. The order is unsigned here, unlike that of elements and
// categories.
ProductLink product_link(uint32_t db, uint32_t id, uint32_t construction_id, Link product,
                         uint32_t order) {
    ProductLink rec = record<ProductLink>(db, id);
    rec.construction_id = construction_id;
    rec.parsed_product_link = product;
    rec.order = order;
    return rec;
}

Product product(uint32_t db, uint32_t id, uint32_t source_id) {
    Product rec = record<Product>(db, id);
    rec.source_id = source_id;
    return rec;
}

StageLink stage_link(uint32_t db, uint32_t id, uint32_t product_id, Link stage,
                     std::string stage_text) {
    StageLink rec = record<StageLink>(db, id);
    rec.product_id = product_id;
    rec.parsed_stage_link = stage;
    rec.stage = std::move(stage_text);
    return rec;
}

Stage stage(uint32_t db, uint32_t id, uint32_t category_id, uint32_t source_id) {
    Stage rec = record<Stage>(db, id);
    rec.category_id = category_id;
    rec.source_id = source_id;
    return rec;
}

// The smallest store that builds a complete tree: one building with its
// operation, scenario, electricity (reference database) and heat-supply
// (project) utility, one data point and indicator group each; one super
// category and category of the reference database, and one element with its
// construction, one product and two stages, all in the project database.
Parser minimal_store() {
    Parser data;
    // Both databases have a source in row 4. A lookup in the wrong one would still succeed, and
    // only the comparison of the source's link would show it.
    put(data.sources, source(TAVRO, 4));
    put(data.sources, source(PROJECT, 4));
    put(data.super_categories, super_category(TAVRO, 1, 0));
    put(data.categories, category(TAVRO, 10, 1, 0));
    put(data.operation_utilities, utility(TAVRO, 1, true));
    // Scenario row 3 exists in the project database only, yet this reference record belongs to it:
    // data points are matched by the scenario's row id and the utility's database.
    put(data.operation_data_points, data_point(TAVRO, 100, 3, 2020));
    put(data.operation_indicator_groups, indicator_group(TAVRO, 200, 100, 1));

    put(data.buildings, building(PROJECT, 1, 7));
    put(data.operations, operation(PROJECT, 7, Link(PROJECT, 3), Link(PROJECT, 2)));
    put(data.operation_scenarios, record<OperationScenario>(PROJECT, 3));
    put(data.operation_utilities, utility(PROJECT, 2, false));
    put(data.operation_data_points, data_point(PROJECT, 101, 3, 2020));
    put(data.operation_indicator_groups, indicator_group(PROJECT, 201, 101, 2));

    put(data.elements, element(PROJECT, 12, Link(PROJECT, 30), 4, 0));
    // Category 10 is the reference database's, put in above; the project has no row 10 among its
    // categories. One fault case below relies on that.
    put(data.constructions, construction(PROJECT, 30, 10, 4));
    put(data.product_links, product_link(PROJECT, 40, 30, Link(PROJECT, 50), 1));
    put(data.products, product(PROJECT, 50, 4));
    put(data.stage_links, stage_link(PROJECT, 60, 50, Link(PROJECT, 70), "a1_3"));
    put(data.stage_links, stage_link(PROJECT, 61, 50, Link(PROJECT, 71), "c3"));
    put(data.stages, stage(PROJECT, 70, 20, 4));
    put(data.stages, stage(PROJECT, 71, 20, 4));
    // The category of both stages. It is needed because each stage looks up its category, but as a
    // stage category without a super category it adds no node to the outline.
    put(data.categories, category(PROJECT, 20, std::nullopt, 0, true));
    return data;
}

// Takes the store by value and moves it into the tree, so a caller that passes it with std::move
// must not use it again.
RootNode build(Parser data) {
    RootNode root;
    root.from_parser(std::move(data));
    return root;
}

// A link as "db:row", with the reference database shortened to "T".
std::string short_link(const Link& link) {
    std::string out = link.database_id == TAVRO ? "T" : std::to_string(link.database_id);
    return out + ":" + std::to_string(link.row_id);
}

// The children's records, blank-separated, each with its own children in
// parentheses.
template <class Node, class Describe>
std::string outline_of(const std::vector<Node>& children, Describe describe) {
    // The blank goes in only when text is already there, so a list without children gives an empty
    // text, as in the "U2:5()" expected for a utility without data points.
    std::string out;
    for (const Node& child : children) {
        if (!out.empty()) {
            out += ' ';
        }
        out += describe(child);
    }
    return out;
}

// The operation branch: "U" + utility, "D" + data point and "G" + group.
std::string outline(const OperationNode& node) {
    // Reference utility 1 with data point 100 and group 200 reads "UT:1(DT:100/GT:200)". The
    // groups are listed after the slash, so a second group under one data point would show up as
    // well.
    return outline_of(node.children, [](const OperationUtilityNode& utility) {
        return "U" + short_link(utility.datamodel.link) + "(" +
               outline_of(utility.children,
                          [](const OperationDataPointNode& dp) {
                              std::string groups = outline_of(
                                  dp.children, [](const OperationIndicatorGroupNode& group) {
                                      return "G" + short_link(group.datamodel.link);
                                  });
                              return "D" + short_link(dp.datamodel.link) + "/" + groups;
                          }) +
               ")";
    });
}

// The element branch: "S" super category, "C" category, "E" element, "K"
// construction, "P" product (the product record), then the stage records.
std::string outline(const AllElementsNode& node) {
    // The lambdas are defined from the leaves upwards, because each level captures the one below
    // it by reference. All of them live until the return, so the references stay valid while the
    // text is made.
    auto stages = [](const ProductNode& prd) {
        return "P" + short_link(prd.datamodel.link) + "(" +
               outline_of(prd.children,
                          [](const StageNode& stg) { return short_link(stg.datamodel.link); }) +
               ")";
    };
    auto products = [&](const ConstructionNode& cstr) {
        return "K" + short_link(cstr.datamodel.link) + "(" + outline_of(cstr.children, stages) +
               ")";
    };
    auto constructions = [&](const ElementNode& elm) {
        return "E" + short_link(elm.datamodel.link) + "(" + outline_of(elm.children, products) +
               ")";
    };
    auto elements = [&](const CategoryNode& cat) {
        return "C" + short_link(cat.datamodel.link) + "(" +
               outline_of(cat.children, constructions) + ")";
    };
    return outline_of(node.children, [&](const SuperCategoryNode& sc) {
        return "S" + short_link(sc.datamodel.link) + "(" + outline_of(sc.children, elements) + ")";
    });
}

// The outlines of the unchanged store. Tests whose change must have no effect compare with these
// two texts, so an edit to minimal_store has to be carried over here.
const std::string MINIMAL_OPERATION = "UT:1(DT:100/GT:200) U1:2(D1:101/G1:201)";
const std::string MINIMAL_ELEMENTS = "ST:1(CT:10(E1:12(K1:30(P1:50(1:70 1:71)))))";

template <class Node>
std::vector<uint32_t> ids(const std::vector<Node>& children) {
    // Gives row ids without their database, which is enough to check the order of a list but not
    // where a record came from.
    std::vector<uint32_t> out;
    for (const Node& child : children) {
        out.push_back(child.datamodel.id);
    }
    return out;
}

// The message of the fault that building `data` raises, or "no fault".
std::string build_fault(Parser data) {
    // Only a Fault is turned into text. An exception of another type leaves the function and fails
    // the test, and a build that succeeds gives a text that matches none of the expected messages.
    try {
        build(std::move(data));
    } catch (const Fault& fault) {
        return fault.what();
    }
    return "no fault";
}

TEST(TreeBuild, BuildsEveryNodeOfTheMinimalStoreWithItsRecords) {
    const RootNode root = build(minimal_store());
    EXPECT_EQ(root.node_type, "Root");
    ASSERT_EQ(root.children.size(), 1u);
    const BuildingNode& bld = root.children[0];
    EXPECT_EQ(bld.datamodel.link, Link(PROJECT, 1));

    const OperationNode& opr = bld.operation_child;
    EXPECT_EQ(opr.datamodel.link, Link(PROJECT, 7));
    EXPECT_EQ(opr.scenario_model.link, Link(PROJECT, 3));
    EXPECT_EQ(outline(opr), MINIMAL_OPERATION);
    ASSERT_EQ(opr.children.size(), 2u);
    EXPECT_EQ(opr.children[0].amount, 2.0);  // electricity consumption
    EXPECT_EQ(opr.children[1].amount, 3.0);  // heating consumption

    EXPECT_EQ(outline(bld.all_elements_child), MINIMAL_ELEMENTS);
    // The steps go down through super category, category and element. at throws on a missing
    // child, so a gap in the tree fails the test instead of reading past the end of a list.
    const ElementNode& elm = bld.all_elements_child.children.at(0).children.at(0).children.at(0);
    EXPECT_EQ(elm.source.link, Link(PROJECT, 4));
    const ConstructionNode& cstr = elm.children.at(0);
    EXPECT_EQ(cstr.source.link, Link(PROJECT, 4));
    const ProductNode& prd = cstr.children.at(0);
    EXPECT_EQ(prd.linkmodel.link, Link(PROJECT, 40));
    EXPECT_EQ(prd.source.link, Link(PROJECT, 4));
    // The second stage is the one reached through link 61, since the stages are ordered by their
    // links' text and "a1_3" comes before "c3".
    const StageNode& stg = prd.children.at(1);
    EXPECT_EQ(stg.linkmodel.link, Link(PROJECT, 61));
    EXPECT_EQ(stg.source.link, Link(PROJECT, 4));
    // The stage's category comes from the stage's own database, stage
    // categories included.
    EXPECT_EQ(stg.category.link, Link(PROJECT, 20));
}

// Adds records out of order, some with the same key as one already stored, which have to keep
// their order in the store. Data points 100, 111 and 113 all have the year 2020 and come out in
// that sequence, followed by 112 for 2025 and 110 for 2030.
TEST(TreeBuild, SortsEveryListStablyByItsKey) {
    Parser data = minimal_store();
    // Data points of the electricity utility, two of them in one year.
    for (auto [id, year] : {std::pair{110u, 2030u}, {111u, 2020u}, {112u, 2025u}, {113u, 2020u}}) {
        put(data.operation_data_points, data_point(TAVRO, id, 3, year));
        // Each new data point needs its own group, here rows 210 to 213, because a data point
        // without one stops the build with a fault.
        put(data.operation_indicator_groups, indicator_group(TAVRO, id + 100, id, 1));
    }
    // Negative orders check that the key is compared as a signed number: -1 must come before 0,
    // which gives 2, 1, 3 for the super categories.
    put(data.super_categories, super_category(TAVRO, 2, -1));
    put(data.super_categories, super_category(TAVRO, 3, 5));
    put(data.categories, category(TAVRO, 11, 1, -1));
    put(data.categories, category(TAVRO, 12, 1, 0));
    // Elements of category 10 with an empty construction.
    put(data.constructions, construction(PROJECT, 32, 10, 4));
    for (auto [id, order] :
         {std::pair{13u, -1}, {14u, 0}, {15u, std::numeric_limits<int>::max()}}) {
        // The largest int next to -1 also rules out a comparison by subtraction, which would
        // overflow. Elements 12 and 14 share the order 0 and stay in store order between 13 and
        // 15.
        put(data.elements, element(PROJECT, id, Link(PROJECT, 32), 4, order));
    }
    // Products of construction 30, by their links' order.
    for (auto [id, order] :
         {std::pair{41u, std::numeric_limits<uint32_t>::max()}, {42u, 0u}, {43u, 1u}}) {
        // Link 41 leads to product 51, and so on. The largest unsigned order has to put 51 last;
        // read as a signed number it would be -1 and come first.
        put(data.product_links, product_link(PROJECT, id, 30, Link(PROJECT, id + 10), order));
        put(data.products, product(PROJECT, id + 10, 4));
    }
    // Stages of product 50 (besides "a1_3" and "c3"), by their links' text.
    for (auto [id, text] : {std::pair{72u, "d"}, {73u, "A1_3"}, {74u, "c"}, {75u, " x"}}) {
        // Stages 72 to 75 are reached through links 62 to 65, which keeps clear of links 60 and 61
        // of the minimal store.
        put(data.stage_links, stage_link(PROJECT, id - 10, 50, Link(PROJECT, id), text));
        put(data.stages, stage(PROJECT, id, 20, 4));
    }

    const RootNode root = build(std::move(data));
    const BuildingNode& bld = root.children.at(0);
    EXPECT_EQ(ids(bld.operation_child.children.at(0).children),
              (std::vector<uint32_t>{100, 111, 113, 112, 110}));
    const AllElementsNode& all = bld.all_elements_child;
    EXPECT_EQ(ids(all.children), (std::vector<uint32_t>{2, 1, 3}));
    const SuperCategoryNode& sc = all.children.at(1);
    EXPECT_EQ(ids(sc.children), (std::vector<uint32_t>{11, 10, 12}));
    const CategoryNode& cat = sc.children.at(1);
    EXPECT_EQ(ids(cat.children), (std::vector<uint32_t>{13, 12, 14, 15}));
    const ConstructionNode& cstr = cat.children.at(1).children.at(0);
    // The link orders are 0 for product 52, 1 for 50 and 53, and the maximum for 51. Product 50
    // stays ahead of 53 because its link was stored earlier.
    EXPECT_EQ(ids(cstr.children), (std::vector<uint32_t>{52, 50, 53, 51}));
    const ProductNode& prd = cstr.children.at(1);
    std::vector<std::string> stage_texts;
    for (const StageNode& stg : prd.children) {
        stage_texts.push_back(stg.linkmodel.stage);
    }
    // Plain byte order: the blank (0x20) comes before "A" (0x41), and that before "a" (0x61). The
    // shorter "c" precedes "c3", of which it is the beginning.
    EXPECT_EQ(stage_texts, (std::vector<std::string>{" x", "A1_3", "a1_3", "c", "c3", "d"}));
}

// `low` orders before `high`; `same_key` has low's key and another record,
// `same_record` low's record and another key.
template <class Node>
void expect_order(const Node& low, const Node& high, const Node& same_key,
                  const Node& same_record) {
    EXPECT_TRUE(low.cmp(high) == std::strong_ordering::less);
    EXPECT_TRUE(high.cmp(low) == std::strong_ordering::greater);
    EXPECT_TRUE(low.partial_cmp(high) == std::optional(std::strong_ordering::less));
    EXPECT_TRUE(low.cmp(same_key) == std::strong_ordering::equal);
    EXPECT_TRUE(low.partial_cmp(same_key) == std::optional(std::strong_ordering::equal));
    // Equal in order does not mean equal. Two nodes with one key are different if their records
    // are, and one record stays equal to itself under another key, so neither test can stand in
    // for the other in code that sorts or searches.
    EXPECT_FALSE(low.eq(same_key));
    EXPECT_TRUE(low.eq(same_record));
    EXPECT_TRUE(low.cmp(same_record) != std::strong_ordering::equal);
    // The operators follow the same two rules.
    EXPECT_TRUE((low <=> high) == std::strong_ordering::less);
    EXPECT_TRUE((low <=> same_key) == std::strong_ordering::equal);
    EXPECT_FALSE(low == same_key);
    EXPECT_TRUE(low == same_record);
    EXPECT_TRUE(low != high);
}

TEST(TreeNodeOrder, OrdersByTheKeyAloneAndEqualsByTheRecordAlone) {
    constexpr uint32_t U32_MAX = std::numeric_limits<uint32_t>::max();
    auto dp = [](uint32_t id, uint32_t year) {
        return OperationDataPointNode(data_point(TAVRO, id, 3, year));
    };
    // The nodes for years 7 and 8 have different field values and still count as equal, so
    // equality goes by the record's identity and not by its contents. The largest unsigned year
    // would sort first if it were read as signed.
    expect_order(dp(1, 7), dp(2, U32_MAX), dp(3, 7), dp(1, 8));
    auto sc = [](uint32_t id, int32_t order) {
        return SuperCategoryNode(super_category(TAVRO, id, order));
    };
    expect_order(sc(1, -1), sc(2, 0), sc(3, -1), sc(1, 1));
    auto cat = [](uint32_t id, int32_t order) {
        return CategoryNode(category(TAVRO, id, 1, order));
    };
    expect_order(cat(1, -1), cat(2, 0), cat(3, -1), cat(1, 1));
    auto elm = [](uint32_t id, int32_t order) {
        return ElementNode(element(PROJECT, id, Link(), 4, order), source(PROJECT, 4));
    };
    expect_order(elm(1, -1), elm(2, 0), elm(3, -1), elm(1, 1));
    // The key is the product link's order, the identity the product's: one
    // link record for two products, two links for one product.
    auto prd = [](uint32_t id, uint32_t order) {
        // Order 0 uses link row 40 and other orders row 41. Products 1 and 3 therefore share link
        // 40 and still differ, while product 1 is reached through link 40 and link 41 and stays
        // equal to itself.
        return ProductNode(product(PROJECT, id, 4),
                           product_link(PROJECT, order == 0 ? 40 : 41, 30, Link(), order),
                           source(PROJECT, 4));
    };
    expect_order(prd(1, 0), prd(2, U32_MAX), prd(3, 0), prd(1, 5));
    // Stage texts compare as unsigned bytes, without folding or trimming.
    auto stg = [](uint32_t id, std::string text) {
        // The link row is 60 for each of these nodes, so the link record cannot be what tells two
        // of them apart.
        return StageNode(stage(PROJECT, id, 20, 4), stage_link(PROJECT, 60, 50, Link(), text),
                         source(PROJECT, 4), Category());
    };
    // "z" is 0x7A and the other text starts with 0xC3. With signed characters 0xC3 would be
    // negative and the order would turn round.
    expect_order(stg(1, "z"), stg(2, "\xC3\xA9"), stg(3, "z"), stg(1, "Z"));
    // A text comes before the same text with a blank added, and a leading blank gives another key,
    // so trimming the texts would break both checks.
    expect_order(stg(1, "a1_3"), stg(2, "a1_3 "), stg(3, "a1_3"), stg(1, " a1_3"));
}

// Each case adds or changes records that must leave the outline alone or alter it in one known
// way. Many of the added records name missing rows such as 99, so following their links would
// raise a fault and not merely give another outline.
TEST(TreeBuild, LeavesOutWhatNoFilterMatchesWithoutFollowingItsLinks) {
    struct Case {
        const char* name;
        std::function<void(Parser&)> change;
        std::string operation;
        std::string elements;
    };
    const Case cases[] = {
        {"a disabled element with missing links",
         [](Parser& data) {
             put(data.elements, element(PROJECT, 13, Link(PROJECT, 99), 99, 0, false));
         },
         MINIMAL_OPERATION, MINIMAL_ELEMENTS},
        {"a construction of a category that does not exist or is a stage category",
         [](Parser& data) {
             // Both constructions name the missing source 99, which would fault as soon as a node
             // was made from either. The elements need the valid source 4, since the source of an
             // enabled element is looked up even when it ends up under no category.
             put(data.constructions, construction(PROJECT, 31, 99, 99));
             put(data.constructions, construction(PROJECT, 32, 20, 99));
             put(data.elements, element(PROJECT, 13, Link(PROJECT, 31), 4, 0));
             put(data.elements, element(PROJECT, 14, Link(PROJECT, 32), 4, 0));
         },
         MINIMAL_OPERATION, MINIMAL_ELEMENTS},
        {"categories that are stage categories, lack a super category or are not the "
         "reference database's",
         [](Parser& data) {
             put(data.categories, category(TAVRO, 11, 1, 0, true));
             put(data.categories, category(TAVRO, 12, std::nullopt, 0));
             put(data.categories, category(OTHER, 13, 1, 0));
             // Category 11 gets construction 31 and element 21, category 12 gets 32 and 22, and
             // category 13 gets 33 and 23. The missing source 99 again turns a wrongly placed
             // construction into a fault.
             for (uint32_t id : {11u, 12u, 13u}) {
                 put(data.constructions, construction(PROJECT, id + 20, id, 99));
                 put(data.elements, element(PROJECT, id + 10, Link(PROJECT, id + 20), 4, 0));
             }
         },
         MINIMAL_OPERATION, MINIMAL_ELEMENTS},
        {"a super category of another database",
         [](Parser& data) { put(data.super_categories, super_category(OTHER, 1, 0)); },
         MINIMAL_OPERATION, MINIMAL_ELEMENTS},
        {"a product link and a stage link of another database than their owner",
         [](Parser& data) {
             // These have the row ids and the targets of the project's own links 40 and 60. The
             // targets exist, so a join by row id alone would not fault but list product 50 or
             // stage 70 twice.
             put(data.product_links, product_link(OTHER, 40, 30, Link(PROJECT, 50), 1));
             put(data.stage_links, stage_link(OTHER, 60, 50, Link(PROJECT, 70), "a1_3"));
         },
         MINIMAL_OPERATION, MINIMAL_ELEMENTS},
        {"no super categories: no element link is followed",
         [](Parser& data) {
             // Element 13 is enabled and would fault on its source during the walk of a category.
             // Without super categories no category is walked, so the elements are not reached.
             data.super_categories = {};
             put(data.elements, element(PROJECT, 13, Link(PROJECT, 99), 99, 0));
         },
         MINIMAL_OPERATION, ""},
        {"data points of another scenario or database, an indicator group of another utility",
         [](Parser& data) {
             // Neither of the two data points has an indicator group, so attaching one by mistake
             // would fault.
             put(data.operation_data_points, data_point(TAVRO, 102, 4, 2020));
             put(data.operation_data_points, data_point(OTHER, 103, 3, 2020));
             put(data.operation_indicator_groups, indicator_group(TAVRO, 202, 100, 2));
         },
         MINIMAL_OPERATION, MINIMAL_ELEMENTS},
        {"a scenario link of another database matches data points by row id alone",
         [](Parser& data) {
             // The scenario record itself must exist in the linked database, because that join
             // uses the full link. Data points 100 and 101 then still match, as they only compare
             // row 3.
             put(data.operation_scenarios, record<OperationScenario>(OTHER, 3));
             data.operations.find(Link(PROJECT, 7).combined_id)->parsed_scenario_link =
                 Link(OTHER, 3);
         },
         MINIMAL_OPERATION, MINIMAL_ELEMENTS},
        {"a utility without data points",
         [](Parser& data) {
             // No data point is in this utility's database, so its list stays empty. That is a
             // valid tree, unlike a data point without a group.
             put(data.operation_utilities, utility(OTHER, 5, false));
             data.operations.find(Link(PROJECT, 7).combined_id)->parsed_heat_supply_utility_link =
                 Link(OTHER, 5);
         },
         "UT:1(DT:100/GT:200) U2:5()", MINIMAL_ELEMENTS},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new store for every case keeps the changes of one case out of the next.
        Parser data = minimal_store();
        c.change(data);
        const RootNode root = build(std::move(data));
        ASSERT_EQ(root.children.size(), 1u);
        EXPECT_EQ(outline(root.children[0].operation_child), c.operation);
        EXPECT_EQ(outline(root.children[0].all_elements_child), c.elements);
    }
}

TEST(TreeBuild, AttachesAUtilitysDataPointsOnItsOwn) {
    Parser data = minimal_store();
    put(data.operation_data_points, data_point(PROJECT, 102, 3, 2010));
    put(data.operation_indicator_groups, indicator_group(PROJECT, 202, 102, 2));
    OperationUtilityNode node(utility(PROJECT, 2, false), 3.0);
    // The operation is passed as a combined id, here 7 * 2^32 + 1. From it the call finds the
    // scenario, and then attaches the data points of the utility's database, sorted by year: 102
    // for 2010 before 101 for 2020.
    RootNode::handle_utility_branch(node, data, Link(PROJECT, 7).combined_id);
    EXPECT_EQ(ids(node.children), (std::vector<uint32_t>{102, 101}));
    ASSERT_EQ(node.children.at(1).children.size(), 1u);
    EXPECT_EQ(node.children[1].children[0].datamodel.id, 201u);

    OperationUtilityNode missing(utility(PROJECT, 2, false), 3.0);
    try {
        RootNode::handle_utility_branch(missing, data, Link(PROJECT, 8).combined_id);
        // Without this line the test would pass when no fault is raised, because the check in the
        // handler would not run.
        ADD_FAILURE() << "no fault";
    } catch (const Fault& fault) {
        // The text shows the combined id split back into database 1 and row 8.
        EXPECT_STREQ(fault.what(), "no Operation 1:8 (opr_link of utility 1:2)");
    }
}

TEST(TreeBuild, GivesTwoCopiesWithTheirOwnAmountsWhenOneUtilityServesBoth) {
    Parser data = minimal_store();
    // Both roles now lead to reference utility 1. The amounts come from the operation and not from
    // the utility, so the two nodes have the same subtree but keep 2 for electricity and 3 for
    // heating.
    data.operations.find(Link(PROJECT, 7).combined_id)->parsed_heat_supply_utility_link =
        Link(TAVRO, 1);
    const RootNode root = build(std::move(data));
    const OperationNode& opr = root.children.at(0).operation_child;
    EXPECT_EQ(outline(opr), "UT:1(DT:100/GT:200) UT:1(DT:100/GT:200)");
    ASSERT_EQ(opr.children.size(), 2u);
    EXPECT_EQ(opr.children[0].amount, 2.0);
    EXPECT_EQ(opr.children[1].amount, 3.0);
}

TEST(TreeBuild, TakesTheFirstMatchingUtilityAndIndicatorGroupInMapOrder) {
    Parser data = minimal_store();
    data.operation_utilities = {};
    // The search for the electricity utility passes over this one for its database and row 1 for
    // its flag, then stops at row 6. Row 7 would match as well but comes later.
    put(data.operation_utilities, utility(PROJECT, 5, true));  // not the reference database
    put(data.operation_utilities, utility(TAVRO, 1, false));
    put(data.operation_utilities, utility(TAVRO, 6, true));
    put(data.operation_utilities, utility(TAVRO, 7, true));
    put(data.operation_utilities, utility(PROJECT, 2, false));

    data.operation_indicator_groups = {};
    put(data.operation_indicator_groups, indicator_group(TAVRO, 206, 100, 6));
    // For data point 101 of the project, group 300 is in another database and 301 belongs to
    // another utility. Both 302 and 303 fit, and the one stored first is taken.
    put(data.operation_indicator_groups, indicator_group(OTHER, 300, 101, 2));
    put(data.operation_indicator_groups, indicator_group(PROJECT, 301, 101, 9));
    put(data.operation_indicator_groups, indicator_group(PROJECT, 302, 101, 2));
    put(data.operation_indicator_groups, indicator_group(PROJECT, 303, 101, 2));

    const RootNode root = build(std::move(data));
    EXPECT_EQ(outline(root.children.at(0).operation_child),
              "UT:6(DT:100/GT:206) U1:2(D1:101/G1:302)");
}

TEST(TreeBuild, GivesEveryBuildingTheWholeElementBranchInMapOrder) {
    Parser data = minimal_store();
    // Stored after building 1 and in the order 9, 2. The expected list keeps that order, which
    // shows that buildings are not sorted by id.
    put(data.buildings, building(PROJECT, 9, 7));
    put(data.buildings, building(PROJECT, 2, 7));
    // Elements are not filtered by building.
    Element other_building = element(PROJECT, 13, Link(PROJECT, 30), 4, 1);
    // Element 13 names building 2 but is expected under all three buildings, after element 12
    // because its order is 1 and not 0.
    other_building.building_id = 2;
    put(data.elements, other_building);

    const RootNode root = build(std::move(data));
    EXPECT_EQ(ids(root.children), (std::vector<uint32_t>{1, 9, 2}));
    for (const BuildingNode& bld : root.children) {
        SCOPED_TRACE(bld.datamodel.id);
        EXPECT_EQ(outline(bld.operation_child), MINIMAL_OPERATION);
        EXPECT_EQ(outline(bld.all_elements_child),
                  "ST:1(CT:10(E1:12(K1:30(P1:50(1:70 1:71))) E1:13(K1:30(P1:50(1:70 1:71)))))");
    }
}

TEST(TreeBuild, GivesARootWithoutChildrenForAStoreWithoutBuildings) {
    // This store has no electricity utility and an element with missing links, either of which
    // faults once a building is processed. The joins start from a building, so without one nothing
    // is looked up.
    Parser broken = minimal_store();
    broken.buildings = {};
    broken.operations = {};
    broken.operation_utilities = {};
    put(broken.elements, element(PROJECT, 13, Link(PROJECT, 99), 99, 0));
    // The first store is an entirely empty one, the second the broken one moved in behind it.
    std::vector<Parser> stores(1);
    stores.push_back(std::move(broken));
    for (Parser& data : stores) {
        EXPECT_TRUE(build(std::move(data)).children.empty());
    }
}

// The expected text names the type and link of the missing record, then the field and the record
// that asked for it. The electricity utility is found by search and not by a link, so its message
// has no such details.
TEST(TreeBuild, FaultsOnTheFirstMissingJoinTargetNamingIt) {
    // Returns a reference into the store, so that a case can change one field in place. The record
    // has to be there, since the pointer from find is used unchecked.
    auto operation_of = [](Parser& data) -> Operation& {
        return *data.operations.find(Link(PROJECT, 7).combined_id);
    };
    auto element_12 = [](Parser& data) -> Element& {
        return *data.elements.find(Link(PROJECT, 12).combined_id);
    };
    struct Case {
        std::function<void(Parser&)> change;
        std::string message;
    };
    const Case cases[] = {
        {[](Parser& data) { data.buildings.find(Link(PROJECT, 1).combined_id)->operation_id = 8; },
         "no Operation 1:8 (operation_id of building 1:1)"},
        {[&](Parser& data) { operation_of(data).parsed_scenario_link = Link(PROJECT, 9); },
         "no OperationScenario 1:9 (scenario_link of operation 1:7)"},
        {[](Parser& data) {
             // Storing row 1 again replaces the record under the same combined id and so clears
             // its electricity flag. Utility 5 has the flag but is in the project database, so the
             // search finds nothing.
             put(data.operation_utilities, utility(TAVRO, 1, false));
             put(data.operation_utilities, utility(PROJECT, 5, true));
         },
         "Could not find electricity utility"},
        {[&](Parser& data) { operation_of(data).parsed_heat_supply_utility_link = Link(OTHER, 2); },
         "no OperationUtility 2:2 (heat_supply_utility_link of operation 1:7)"},
        // The element's source is looked up before its construction.
        {[&](Parser& data) {
             element_12(data).source_id = 99;
             element_12(data).parsed_construction_link = Link(PROJECT, 99);
         },
         "no Source 1:99 (source_id of element 1:12)"},
        {[&](Parser& data) { element_12(data).parsed_construction_link = Link(PROJECT, 99); },
         "no Construction 1:99 (construction_link of element 1:12)"},
        {[](Parser& data) {
             // Element 13 is in the reference database, whose source 4 is gone, while the
             // project's source 4 remains. The fault shows that a source is looked up in the
             // element's own database and that element 12 got past this step.
             put(data.elements, element(TAVRO, 13, Link(PROJECT, 30), 4, 0));
             data.sources = {};
             put(data.sources, source(PROJECT, 4));
         },
         "no Source 3735928559:4 (source_id of element 3735928559:13)"},
        // Every enabled element's source and construction, also of one that
        // lands under no category.
        {[](Parser& data) {
             put(data.constructions, construction(PROJECT, 31, 99, 99));
             put(data.elements, element(PROJECT, 13, Link(PROJECT, 31), 99, 0));
         },
         "no Source 1:99 (source_id of element 1:13)"},
        {[](Parser& data) { put(data.elements, element(PROJECT, 13, Link(PROJECT, 98), 4, 0)); },
         "no Construction 1:98 (construction_link of element 1:13)"},
        // Element 12 belongs to category 11, visited after category 10: the
        // walk for category 10 meets element 13's missing source first.
        {[](Parser& data) {
             // The order -5 would put category 11 first if categories were walked in sorted order.
             // Element 12 would then fault on source 99 of construction 30, so the expected text
             // also shows that the sorting comes after the walk.
             put(data.categories, category(TAVRO, 11, 1, -5));
             put(data.constructions, construction(PROJECT, 30, 11, 99));
             put(data.elements, element(PROJECT, 13, Link(PROJECT, 30), 98, 0));
         },
         "no Source 1:98 (source_id of element 1:13)"},
        {[](Parser& data) { put(data.constructions, construction(PROJECT, 30, 10, 99)); },
         "no Source 1:99 (source_id of construction 1:30)"},
        {[](Parser& data) {
             // The same row id as the link in the minimal store, so this replaces it and the only
             // link of construction 30 now leads nowhere.
             put(data.product_links, product_link(PROJECT, 40, 30, Link(PROJECT, 99), 1));
         },
         "no Product 1:99 (product_link of product link 1:40)"},
        {[](Parser& data) { put(data.products, product(PROJECT, 50, 99)); },
         "no Source 1:99 (source_id of product 1:50)"},
        {[](Parser& data) {
             put(data.stage_links, stage_link(PROJECT, 60, 50, Link(PROJECT, 99), "a1_3"));
         },
         "no Stage 1:99 (stage_link of stage link 1:60)"},
        {[](Parser& data) { put(data.stages, stage(PROJECT, 70, 20, 99)); },
         "no Source 1:99 (source_id of stage 1:70)"},
        // Category 10 exists in the reference database only.
        {[](Parser& data) { put(data.stages, stage(PROJECT, 70, 10, 4)); },
         "no Category 1:10 (category_id of stage 1:70)"},
        // With several targets missing, the first lookup of the walk decides:
        // the scenario before the electricity utility, that before the heat
        // supply, a building's operation branch before its element branch,
        // and the first building's element branch before the next building.
        {[&](Parser& data) {
             operation_of(data).parsed_scenario_link = Link(PROJECT, 9);
             data.operation_utilities = {};
         },
         "no OperationScenario 1:9 (scenario_link of operation 1:7)"},
        {[&](Parser& data) {
             operation_of(data).parsed_heat_supply_utility_link = Link(OTHER, 2);
             put(data.operation_utilities, utility(TAVRO, 1, false));
         },
         "Could not find electricity utility"},
        {[&](Parser& data) {
             // Keeps the heat supply's group 201 and drops group 200, so that data point 100 of
             // the electricity utility is the one that lacks its group.
             data.operation_indicator_groups = {};
             put(data.operation_indicator_groups, indicator_group(PROJECT, 201, 101, 2));
             element_12(data).source_id = 99;
         },
         "Missing indicator group for " + data_point(TAVRO, 100, 3, 2020).to_string()},
        {[&](Parser& data) {
             // Building 2 names the missing operation 8, but building 1 is finished first, element
             // branch included, and so the element's source is reported.
             put(data.buildings, building(PROJECT, 2, 8));
             element_12(data).source_id = 99;
         },
         "no Source 1:99 (source_id of element 1:12)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        Parser data = minimal_store();
        c.change(data);
        EXPECT_EQ(build_fault(std::move(data)), c.message);
    }
}

TEST(TreeBuild, FaultsOnADataPointWithoutItsIndicatorGroup) {
    // The fault contains the text of the whole data point. The record made here has to have the
    // same field values as the one in minimal_store, or the messages will differ.
    const std::string message =
        "Missing indicator group for " + data_point(PROJECT, 101, 3, 2020).to_string();
    const std::function<void(Parser&)> changes[] = {
        [](Parser& data) {
            // Group 201 still belongs to data point 101 but now names utility 9, so it no longer
            // serves utility 2.
            put(data.operation_indicator_groups, indicator_group(PROJECT, 201, 101, 9));
        },
        [](Parser& data) {
            data.operation_indicator_groups = {};
            // Group 200 has to stay, because the electricity utility is handled first and would
            // otherwise fault on data point 100. Group 201 is there too, but in another database
            // than its data point.
            put(data.operation_indicator_groups, indicator_group(TAVRO, 200, 100, 1));
            put(data.operation_indicator_groups, indicator_group(OTHER, 201, 101, 2));
        },
    };
    for (const auto& change : changes) {
        Parser data = minimal_store();
        change(data);
        EXPECT_EQ(build_fault(std::move(data)), message);
    }
}

// Results holding indicator "gwp" with the one total `value` per stage.
TreeResults results_of(std::initializer_list<std::pair<const char*, double>> stages,
                       std::optional<double> weight = std::nullopt,
                       std::optional<double> demo_weight = std::nullopt) {
    TreeResults results;
    for (const auto& [key, value] : stages) {
        // The pair b6 and 1.0 becomes stage "b6" with indicator "gwp", whose entry for FINAL_YEAR
        // has the value 1.
        TreeResultIndicator gwp("gwp");
        gwp.years.insert_or_assign(FINAL_YEAR, TreeResultYear(FINAL_YEAR, value));
        TreeResultStage stage_result(key);
        stage_result.indicators.insert_or_assign("gwp", std::move(gwp));
        results.stages.insert_or_assign(key, std::move(stage_result));
    }
    // Weights that were not given stay absent, which is not the same as zero: describe prints a
    // zero weight but leaves out an absent one.
    results.weight = weight;
    results.demo_weight = demo_weight;
    return results;
}

// "stage=total ..." in key order, then the weights that are present.
std::string describe(const TreeResults& results) {
    std::string out;
    for (const auto& entry : results.stages) {
        const TreeResultIndicator* gwp = entry.value.indicators.find(std::string_view("gwp"));
        // A stage without the indicator or without its final total prints "?", so the gap shows in
        // the comparison. Each part ends with a blank, which is why the expected texts do too, and
        // results without any content give an empty text.
        const TreeResultYear* total = gwp ? gwp->years.find(FINAL_YEAR) : nullptr;
        out += entry.key + "=" + (total ? display_f64(total->value) : "?") + " ";
    }
    if (results.weight) {
        out += "w=" + display_f64(*results.weight) + " ";
    }
    if (results.demo_weight) {
        out += "dw=" + display_f64(*results.demo_weight) + " ";
    }
    return out;
}

TEST(TreeHierarchySums, CarriesTheSummedStagesAndWeightsUpToTheBuilding) {
    BuildingNode bld(record<Building>(PROJECT, 1));
    // The amounts 2 and 3 take no part in the sums. The operation expects b6 = 1 + 2 = 3, the
    // plain sum of the two results.
    OperationUtilityNode electricity(utility(TAVRO, 1, true), 2.0);
    electricity.results = results_of({{"b6", 1.0}, {"sum", 1.0}});
    OperationUtilityNode heat_supply(utility(PROJECT, 2, false), 3.0);
    heat_supply.results = results_of({{"b6", 2.0}, {"sum", 2.0}});
    bld.operation_child.add_child(std::move(electricity));
    bld.operation_child.add_child(std::move(heat_supply));

    ProductNode first(product(PROJECT, 50, 4), product_link(PROJECT, 40, 30, Link(), 0),
                      source(PROJECT, 4));
    StageNode a1_3(stage(PROJECT, 70, 20, 4), stage_link(PROJECT, 60, 50, Link(), "a1_3"),
                   source(PROJECT, 4), Category());
    a1_3.results = results_of({{"a1_3", 10.0}, {"b4_a", 5.0}, {"b4", 5.0}, {"sum", 15.0}}, 2.5);
    // The copy keeps stage row 70 and the link text "a1_3". Its totals still count as c3, since
    // the sums go by the keys in the results and not by the node's own records.
    StageNode c3 = a1_3;
    c3.results = results_of({{"c3", 20.0}, {"b4_c", 1.0}, {"b4", 1.0}, {"sum", 21.0}}, 1.5, 0.5);
    first.add_child(std::move(a1_3));
    first.add_child(std::move(c3));
    // The second product is a copy left with one stage, whose results are replaced by others
    // without b4 and without weights. It checks that missing entries neither stop the sum nor
    // appear as zeros.
    ProductNode second = first;
    second.children.pop_back();
    second.children[0].results = results_of({{"a1_3", 1.0}, {"sum", 1.0}});

    ConstructionNode cstr(construction(PROJECT, 30, 10, 4), source(PROJECT, 4));
    cstr.add_child(std::move(first));
    cstr.add_child(std::move(second));
    ElementNode elm(element(PROJECT, 12, Link(PROJECT, 30), 4, 0), source(PROJECT, 4));
    elm.add_child(std::move(cstr));
    CategoryNode cat(category(TAVRO, 10, 1, 0));
    cat.add_child(std::move(elm));
    SuperCategoryNode sc(super_category(TAVRO, 1, 0));
    sc.add_child(std::move(cat));
    // A second super category without results changes nothing.
    bld.all_elements_child.add_child(SuperCategoryNode(super_category(TAVRO, 2, 0)));
    // Added behind the empty super category, so the filled one is child 1 in the checks below.
    bld.all_elements_child.add_child(std::move(sc));

    // One call on the building fills the results of every level between the stages or utilities
    // and the building itself, working from the results already set on those leaves.
    bld.calculate_hierarchy_sums();

    // The first product gives a1_3 = 10, b4 = 5 + 1 = 6, c3 = 20, sum = 15 + 21 = 36 and weight
    // 2.5 + 1.5 = 4. The second adds 1 to a1_3 and to sum, which makes 11 and 37. The parts b4_a
    // and b4_c are not carried up.
    const std::string element_side = "a1_3=11 b4=6 c3=20 sum=37 w=4 dw=0.5 ";
    const AllElementsNode& all = bld.all_elements_child;
    const SuperCategoryNode& summed_sc = all.children.at(1);
    const CategoryNode& summed_cat = summed_sc.children.at(0);
    const ElementNode& summed_elm = summed_cat.children.at(0);
    const ConstructionNode& summed_cstr = summed_elm.children.at(0);
    struct Case {
        const char* node;
        // A reference into the tree, so the building has to outlive the cases and must not gain or
        // lose nodes while they are in use.
        const TreeResults& results;
        std::string expected;
    };
    const Case cases[] = {
        {"first product", summed_cstr.children.at(0).results,
         "a1_3=10 b4=6 c3=20 sum=36 w=4 dw=0.5 "},
        {"second product", summed_cstr.children.at(1).results, "a1_3=1 sum=1 "},
        {"construction", summed_cstr.results, element_side},
        {"element", summed_elm.results, element_side},
        {"category", summed_cat.results, element_side},
        {"super category", summed_sc.results, element_side},
        {"empty super category", all.children.at(0).results, ""},
        {"all elements", all.results, element_side},
        {"operation", bld.operation_child.results, "b6=3 sum=3 "},
        {"building", bld.results, "a1_3=11 b4=6 b6=3 c3=20 sum=40 w=4 dw=0.5 "},
        // The leaves keep what they had, "b4_a" and "b4_c" included.
        {"stage", summed_cstr.children.at(0).children.at(0).results,
         "a1_3=10 b4=5 b4_a=5 sum=15 w=2.5 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.node);
        // For the building, the element side and the operation meet: b6 = 3 takes its place in key
        // order, and sum = 37 + 3 = 40. The weights stay at 4 and 0.5, as the operation has none.
        EXPECT_EQ(describe(c.results), c.expected);
    }
}

}  // namespace
}  // namespace verdane
