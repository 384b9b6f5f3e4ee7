// Tests of the JSON result document: every key of every node, record and result, in order.

#include "json_document.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "parser.h"
#include "test_support.h"
#include "tree.h"
#include "tree_all_elements.h"
#include "tree_building.h"
#include "tree_category.h"
#include "tree_construction.h"
#include "tree_element.h"
#include "tree_operation.h"
#include "tree_operation_data_point.h"
#include "tree_operation_indicator_group.h"
#include "tree_operation_utility.h"
#include "tree_product.h"
#include "tree_stage.h"
#include "tree_super_category.h"

namespace verdane {
namespace {

// Differs from the reference database's id, so a link written with the wrong database shows up in
// the golden text.
constexpr uint32_t PROJECT_DB = 7;
constexpr uint32_t TAVRO = TAVRO_DB_ID;
// JSON has no notation for NaN or infinity; the cases below expect null wherever the tree holds
// one of these.
constexpr double NAN_VALUE = std::numeric_limits<double>::quiet_NaN();
constexpr double INF = std::numeric_limits<double>::infinity();

// The golden texts are laid out over several lines for reading; the document
// itself is the lines joined with their leading blanks removed.
std::string compact(std::string_view laid_out) {
    std::string joined;
    while (!laid_out.empty()) {
        // Without a further line break find returns npos, and the minimum makes the rest of the
        // text the last line.
        const std::size_t end = std::min(laid_out.find('\n'), laid_out.size());
        std::string_view line = laid_out.substr(0, end);
        // A line of blanks only has no other character, so npos is cut to the line's size and the
        // whole line goes. Only leading spaces are dropped: blanks inside or at the end of a line
        // stay and count in the comparison, as in "House" against "House ".
        line.remove_prefix(std::min(line.find_first_not_of(' '), line.size()));
        joined += line;
        // The + 1 skips the line break; after a last line without one it would point past the end,
        // where remove_prefix is undefined, hence the minimum.
        laid_out.remove_prefix(std::min(end + 1, laid_out.size()));
    }
    return joined;
}

// Builds a stage whose only indicator is gwp, with the same value in 2020 and in FINAL_YEAR. The
// names are held twice, as map key and inside the node, and the document writes both, so they must
// agree.
TreeResultStage gwp_stage(std::string stage, double per_year) {
    TreeResultIndicator gwp("gwp");
    gwp.years.insert_or_assign(2020, TreeResultYear(2020, per_year));
    gwp.years.insert_or_assign(FINAL_YEAR, TreeResultYear(FINAL_YEAR, per_year));
    TreeResultStage result(std::move(stage));
    result.indicators.insert_or_assign("gwp", std::move(gwp));
    return result;
}

// Builds the operation branch from the leaf upwards: each node is complete before it is moved into
// its parent, so nothing has to be changed through the parent afterwards. The calc_ values are set
// by hand, as no calculation runs here.
OperationNode golden_operation() {
    // The values cover different number forms: a plain fraction, one small enough for an exponent
    // (1e-7), a whole number held as a double, and negative zero. Indicators not named here keep
    // their defaults.
    OperationIndicatorGroup group{.link = Link(PROJECT_DB, 8),
                                  .id = 8,
                                  .data_point_id = 6,
                                  .utility_id = 4,
                                  .gwp = 0.25,
                                  .odp = 1e-7,
                                  .penr = 3.0,
                                  .ser = -0.0};
    OperationDataPointNode point(
        OperationDataPoint{.link = Link(PROJECT_DB, 6), .id = 6, .scenario_id = 5, .year = 2020});
    point.add_child(OperationIndicatorGroupNode(group));

    OperationUtilityNode utility(OperationUtility{.link = Link(PROJECT_DB, 4),
                                                  .id = 4,
                                                  .name = "District heat",
                                                  .order = 2,
                                                  .is_electricity = false},
                                 80.0);
    utility.calc_usage_multiplier = 12000.0;
    utility.add_child(std::move(point));

    // A link is held twice, as the text of the store and in parsed form. Nothing parses it here,
    // so both must be kept in step by hand: the 0 in "0:4" stands for the project's own database,
    // which is why the parsed link has PROJECT_DB and row 4.
    OperationNode operation(
        Operation{.link = Link(PROJECT_DB, 2),
                  .id = 2,
                  .electricity_consumption = 12.5,
                  .heating_consumption = 80.0,
                  .heat_supply_utility_link = "0:4",
                  .scenario_link = "0:5",
                  .parsed_heat_supply_utility_link = Link(PROJECT_DB, 4),
                  .parsed_scenario_link = Link(PROJECT_DB, 5)},
        OperationScenario{.link = Link(PROJECT_DB, 5), .id = 5, .name = "Base", .description = ""});
    operation.add_child(std::move(utility));
    return operation;
}

AllElementsNode golden_elements() {
    // The product, the construction and the element below all have source_id 3 and are given this
    // one record as their source.
    const Source own{.link = Link(PROJECT_DB, 3), .id = 3, .name = "Own"};
    // The stage comes from the reference database while its link row lies in the project, so this
    // branch mixes both database ids. The negative ser covers a sign in front of an ordinary
    // value.
    Stage stage{.link = Link(TAVRO, 16),
                .id = 16,
                .category_id = 20,
                .source_id = 17,
                .name = "Brick, solid",
                .stage = "A1-A3",
                .stage_unit = "m3",
                .indicator_unit = "m3",
                .factor = 1.0,
                .density = 1800.0,
                .quantity = 1.0,
                .default_c_link = "",
                .default_d_link = "",
                .external_source = "EPD",
                .external_id = "x-1",
                .external_url = "https://example.org/epd?id=1",
                .comment = "",
                .gwp = 250.0,
                .penr = 2100.0,
                .ser = -1.5};
    // The stage's name differs between the records, "A1-A3" in the stage and "a1_3" in its link,
    // so a mix-up of the two shows. The category has no super category and no units, whereas
    // "Outer walls" below has both, which covers the absent and the present form.
    StageNode stage_node(std::move(stage),
                         StageLink{.link = Link(PROJECT_DB, 18),
                                   .id = 18,
                                   .product_id = 14,
                                   .stage_link = "3735928559:16",
                                   .stage = "a1_3",
                                   .parsed_stage_link = Link(TAVRO, 16)},
                         Source{.link = Link(TAVRO, 17),
                                .id = 17,
                                .name = "Generic",
                                .official = true,
                                .read_only = true},
                         Category{.link = Link(TAVRO, 20),
                                  .id = 20,
                                  .is_stage = true,
                                  .name = "Stone",
                                  .order = 0,
                                  .super_category_id = std::nullopt,
                                  .units = {}});
    stage_node.calc_replacements = 1;

    ProductNode product(
        Product{
            .link = Link(PROJECT_DB, 14), .id = 14, .source_id = 3, .name = "Brick", .comment = ""},
        ProductLink{.link = Link(PROJECT_DB, 15),
                    .id = 15,
                    .construction_id = 13,
                    .product_link = "0:14",
                    .order = 1,
                    .amount = 0.24,
                    .density = 1800.0,
                    .lifespan = 60,
                    .parsed_product_link = Link(PROJECT_DB, 14)},
        own);
    // The numbers fit together: the element's 42.5 times the product link's 0.24 gives 10.2, and
    // 10.2 times the density of 1800 gives the weight of 18360. The encoder writes what it finds,
    // so no test here checks this arithmetic.
    product.calc_stage_amount = 10.2;
    product.calc_stage_amount_unit = "m3";
    product.calc_indicator_amount_a1_3 = 3.5;
    product.calc_weight = 18360.0;
    product.calc_demo_weight = 18360.0;
    product.add_child(std::move(stage_node));

    ConstructionNode construction(Construction{.link = Link(PROJECT_DB, 13),
                                               .id = 13,
                                               .category_id = 11,
                                               .source_id = 3,
                                               .name = "Brick wall",
                                               .unit = "m2",
                                               .comment = ""},
                                  own);
    construction.add_child(std::move(product));

    // The negative order is deliberate input for a signed field, unlike the order of a product
    // link, which is unsigned.
    ElementNode element(Element{.link = Link(PROJECT_DB, 12),
                                .id = 12,
                                .building_id = 1,
                                .construction_link = "0:13",
                                .source_id = 3,
                                .enabled = true,
                                .name = "Wall",
                                .amount = 42.5,
                                .order = -3,
                                .comment = "",
                                .parsed_construction_link = Link(PROJECT_DB, 13)},
                        own);
    element.add_child(std::move(construction));

    CategoryNode category(Category{.link = Link(TAVRO, 11),
                                   .id = 11,
                                   .name = "Outer walls",
                                   .order = 2,
                                   .super_category_id = 10,
                                   .units = {"m2", "m3"}});
    category.add_child(std::move(element));

    // The id 10 is the one that the category above names as its super_category_id; as the nodes
    // are nested by hand, such ids have to be matched by hand too.
    SuperCategoryNode super_category(
        SuperCategory{.link = Link(TAVRO, 10), .id = 10, .name = "Walls", .order = -1});
    super_category.add_child(std::move(category));

    AllElementsNode all_elements;
    all_elements.add_child(std::move(super_category));
    return all_elements;
}

// One building with a calculated operation branch and a one-stage element
// branch; the values are chosen to exercise every value form.
RootNode golden_tree() {
    // The address holds two-byte UTF-8 characters and a slash, the description a line break. In an
    // edited text, a \x escape must not be followed directly by a hex digit, because the compiler
    // would take that digit into the escape.
    BuildingNode building(Building{.link = Link(PROJECT_DB, 1),
                                   .id = 1,
                                   .operation_id = 2,
                                   .source_id = 3,
                                   .name = "House",
                                   .address = "Rue d'\xc3\x89t\xc3\xa9 5/7",
                                   .owner = "",
                                   .typefield = "Office",
                                   .floor_area = 150.0,
                                   .gross_area = 180.5,
                                   .building_lifespan = 50,
                                   .initial_year = 2020,
                                   .calculation_timespan = 50,
                                   .description = "Line 1\nLine 2",
                                   .report_purpose = "",
                                   .report_building_elements = ""});
    // A building has exactly one operation branch and one element branch, held as plain members,
    // so they are assigned and not added as children.
    building.operation_child = golden_operation();
    building.all_elements_child = golden_elements();
    // The stages go in as "sum" and then "b6", against the ascending order of the document, so
    // even the golden text depends on the sorting.
    building.results.stages.insert_or_assign("sum", gwp_stage("sum", 30.25));
    building.results.stages.insert_or_assign("b6", gwp_stage("b6", 30.0));
    building.results.weight = 18360.0;
    building.results.demo_weight = 0.5;

    RootNode root;
    root.children.push_back(std::move(building));
    return root;
}

std::string golden_document() {
    // VERDANE_SOURCE_DIR must expand to a string literal, as it is joined to the path at compile
    // time. The file may be indented freely with spaces, since compact removes the layout.
    return compact(testing::read_file(VERDANE_SOURCE_DIR "/tests/golden/json_document_tree.json"));
}

TEST(JsonDocument, EncodesEveryKeyOfEveryTypeInDeclarationOrder) {
    const std::string golden = golden_document();
    // An empty golden text stops the test here with a clear cause, before the comparison reports
    // the whole document as a difference.
    ASSERT_FALSE(golden.empty());
    EXPECT_EQ(encode_json_document(golden_tree()), golden);
}

TEST(JsonDocument, EncodesAnUncalculatedBuildingWithEveryKeyAndEmptyResults) {
    RootNode empty_root;
    EXPECT_EQ(encode_json_document(empty_root), R"({"node_type":"Root","children":[]})");

    RootNode root;
    // A default record gives the values of an untouched building: numbers are 0 or 0.0, texts
    // empty, and the weights null because they are unset, not zero. The operation and element
    // branches are still written in full, with empty child lists.
    root.children.emplace_back(Building{});
    const char* const expected = R"(
        {"node_type":"Root","children":[{"node_type":"Building",
          "operation_child":{"node_type":"Operation","children":[],
            "datamodel":{"link":{"database_id":0,"row_id":0,"combined_id":0},"id":0,
              "electricity_consumption":0.0,"heating_consumption":0.0,
              "heat_supply_utility_link":"","scenario_link":"",
              "parsed_heat_supply_utility_link":{"database_id":0,"row_id":0,"combined_id":0},
              "parsed_scenario_link":{"database_id":0,"row_id":0,"combined_id":0}},
            "scenario_model":{"link":{"database_id":0,"row_id":0,"combined_id":0},"id":0,
              "name":"","description":""},
            "results":{"node_type":"Results","stages":{},"weight":null,"demo_weight":null}},
          "all_elements_child":{"node_type":"AllElements","children":[],
            "results":{"node_type":"Results","stages":{},"weight":null,"demo_weight":null}},
          "datamodel":{"link":{"database_id":0,"row_id":0,"combined_id":0},"id":0,
            "operation_id":0,"source_id":0,"name":"","address":"","owner":"","typefield":"",
            "floor_area":0.0,"gross_area":0.0,"building_lifespan":0,"initial_year":0,
            "calculation_timespan":0,"description":"","report_purpose":"",
            "report_building_elements":""},
          "results":{"node_type":"Results","stages":{},"weight":null,"demo_weight":null}}]}
    )";
    // The raw string starts with a line break and ends with a line of blanks; compact drops both,
    // so the braces meet the ends of the document.
    EXPECT_EQ(encode_json_document(root), compact(expected));
}

// Paths to the single nodes of the golden tree's element branch.
ElementNode& golden_element(BuildingNode& building) {
    // The steps are super category, category and element. The reference points into the building's
    // own vectors, so it holds only as long as those lists are not changed, and each list on the
    // way must have an entry.
    return building.all_elements_child.children[0].children[0].children[0];
}
ProductNode& golden_product(BuildingNode& building) {
    // Goes on through the construction to the product.
    return golden_element(building).children[0].children[0];
}
StageNode& golden_stage(BuildingNode& building) {
    return golden_product(building).children[0];
}

// Each case changes one value of the golden tree and names the text it must
// turn into.
TEST(JsonDocument, WritesEachValueAsTheTreeHoldsIt) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing; each change
        // works only on the building passed to it.
        void (*change)(BuildingNode&);
        // The fragment takes in neighbouring keys or a closing brace where the changed key alone
        // would fit several places. So "weight":null is followed by the demo weight of 0.5, which
        // only the building's own results hold.
        const char* expected;
    };
    const Case cases[] = {
        {"NaN floor area", [](BuildingNode& b) { b.datamodel.floor_area = NAN_VALUE; },
         R"("floor_area":null,"gross_area":180.5,)"},
        {"infinite stage factor", [](BuildingNode& b) { golden_stage(b).datamodel.factor = INF; },
         R"("factor":null,"density":1800.0,)"},
        {"negative infinite indicator of a stage",
         [](BuildingNode& b) { golden_stage(b).datamodel.ser = -INF; }, R"("ser":null},)"},
        {"negative infinite result value",
         [](BuildingNode& b) {
             // The lookups are dereferenced without a check, so the stage, the indicator and the
             // year must exist in the golden tree. Only the 2020 value of b6 changes; the one of
             // "sum" stays 30.25.
             b.results.stages.find("b6")->indicators.find("gwp")->years.find(2020u)->value = -INF;
         },
         R"("year":2020,"value":null})"},
        {"NaN weight", [](BuildingNode& b) { b.results.weight = NAN_VALUE; },
         R"("weight":null,"demo_weight":0.5})"},
        {"NaN usage multiplier",
         [](BuildingNode& b) { b.operation_child.children[0].calc_usage_multiplier = NAN_VALUE; },
         R"("calc_usage_multiplier":null})"},
        {"lowest super category order",
         [](BuildingNode& b) {
             // The lowest 32-bit value has no positive counterpart in its type, so a writer that
             // negates it before printing the digits would overflow.
             b.all_elements_child.children[0].datamodel.order = std::numeric_limits<int32_t>::min();
         },
         R"("name":"Walls","order":-2147483648})"},
        {"largest product link order",
         [](BuildingNode& b) {
             // This order is unsigned: written through a signed 32-bit type it would come out as
             // -1.
             golden_product(b).linkmodel.order = std::numeric_limits<uint32_t>::max();
         },
         R"("product_link":"0:14","order":4294967295,)"},
        {"name with quote, backslash and control bytes",
         [](BuildingNode& b) { b.datamodel.name = std::string("a\"b\\c\td\x01\x7f/\0z", 12); },
         R"("name":"a\"b\\c\td\u0001\u007f/\u0000z",)"},
        {"element comment with a carriage return, form feed and backspace",
         [](BuildingNode& b) { golden_element(b).datamodel.comment = "\r\f\b"; },
         R"("comment":"\r\f\b",)"},
        {"row id 2^21 in the reference database",
         [](BuildingNode& b) { b.datamodel.link = Link(TAVRO, uint32_t{1} << 21); },
         R"({"database_id":3735928559,"row_id":2097152,"combined_id":9007202990669551},)"},
        {"largest row id",
         [](BuildingNode& b) {
             // The combined id is the row id times 2^32 plus the database id. Here 4294967295 *
             // 2^32 + 3735928559 = 18446744073150512879, which fits an unsigned but not a signed
             // 64-bit number. In the case above, 2^21 * 2^32 is 2^53, the point from which a
             // double no longer holds every integer.
             b.datamodel.link = Link(TAVRO, std::numeric_limits<uint32_t>::max());
         },
         R"("row_id":4294967295,"combined_id":18446744073150512879},)"},
        {"utility without data points",
         [](BuildingNode& b) { b.operation_child.children[0].children.clear(); },
         R"({"node_type":"OperationUtility","children":[],"datamodel":)"},
        {"product without stages", [](BuildingNode& b) { golden_product(b).children.clear(); },
         R"({"node_type":"Product","children":[],"datamodel":)"},
        {"category with one empty unit",
         [](BuildingNode& b) {
             // A list with one empty text must stay apart from an empty list: [""] against [].
             b.all_elements_child.children[0].children[0].datamodel.units = {""};
         },
         R"("super_category_id":10,"units":[""]})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a fresh tree, so a change never carries over into the next case.
        RootNode root = golden_tree();
        c.change(root.children[0]);
        const std::string document = encode_json_document(root);
        EXPECT_NE(document.find(c.expected), std::string::npos) << document;
    }
}

TEST(JsonDocument, IsOneLineWithoutTrailingBreakOrNulByte) {
    RootNode root = golden_tree();
    // The length of 13 counts the NUL, the line break and the eleven letters. Both bytes must
    // leave the encoder as escapes; written raw, either would be found by the searches below.
    root.children[0].datamodel.name = std::string("nul\0and\nbreak", 13);
    const std::string document = encode_json_document(root);
    EXPECT_EQ(document.find('\n'), std::string::npos);
    EXPECT_EQ(document.find('\r'), std::string::npos);
    EXPECT_EQ(document.find('\0'), std::string::npos);
    ASSERT_FALSE(document.empty());
    // The last byte is the root object's closing brace, so a caller that wants a final line break
    // has to add it.
    EXPECT_EQ(document.back(), '}');
}

// Stages in ascending byte order, indicators in INDICATORS order and then the
// other codes in insertion order, years ascending: whatever the insertion order.
TEST(JsonDocument, WritesResultMapsInTheirVisitingOrder) {
    TreeResultStage sum("sum");
    // Of these, gwp, odp and ser are listed in INDICATORS at places 0, 1 and 10 and are written in
    // that order. The unlisted xyz and abc follow as inserted, not by the alphabet, which would
    // put abc first.
    for (const char* code : {"xyz", "ser", "gwp", "abc", "odp"}) {
        TreeResultIndicator indicator(code);
        indicator.years.insert_or_assign(2020, TreeResultYear(2020, 1.0));
        sum.indicators.insert_or_assign(code, std::move(indicator));
    }
    TreeResultIndicator gwp("gwp");
    // The years go in descending and each value is its year divided by 1000, 2019 giving 2.019, so
    // a value that ended up under another year would show.
    for (uint32_t year : {9999u, 2020u, 2019u}) {
        gwp.years.insert_or_assign(year, TreeResultYear(year, year / 1000.0));
    }
    TreeResultStage b6("b6");
    b6.indicators.insert_or_assign("gwp", std::move(gwp));

    RootNode root;
    // The reference stays valid because no further building is added to the root; growing the
    // vector could move this one.
    BuildingNode& building = root.children.emplace_back(Building{});
    building.results.stages.insert_or_assign("sum", std::move(sum));
    building.results.stages.insert_or_assign("b6", std::move(b6));
    // Inserted last but written first, and without indicators, so it also covers the empty map.
    building.results.stages.insert_or_assign("a1_3", TreeResultStage("a1_3"));

    // The text runs from the building's results to the end of the document. After the two null
    // weights, the braces close the results and the building, then come the root's list and the
    // root.
    const std::string expected_results = compact(R"(
        "results":{"node_type":"Results","stages":{
          "a1_3":{"node_type":"ResultStage","stage":"a1_3","indicators":{}},
          "b6":{"node_type":"ResultStage","stage":"b6","indicators":{
            "gwp":{"node_type":"ResultIndicator","indicator":"gwp","years":{
              "2019":{"node_type":"ResultYear","year":2019,"value":2.019},
              "2020":{"node_type":"ResultYear","year":2020,"value":2.02},
              "9999":{"node_type":"ResultYear","year":9999,"value":9.999}}}}},
          "sum":{"node_type":"ResultStage","stage":"sum","indicators":{
            "gwp":{"node_type":"ResultIndicator","indicator":"gwp","years":{
              "2020":{"node_type":"ResultYear","year":2020,"value":1.0}}},
            "odp":{"node_type":"ResultIndicator","indicator":"odp","years":{
              "2020":{"node_type":"ResultYear","year":2020,"value":1.0}}},
            "ser":{"node_type":"ResultIndicator","indicator":"ser","years":{
              "2020":{"node_type":"ResultYear","year":2020,"value":1.0}}},
            "xyz":{"node_type":"ResultIndicator","indicator":"xyz","years":{
              "2020":{"node_type":"ResultYear","year":2020,"value":1.0}}},
            "abc":{"node_type":"ResultIndicator","indicator":"abc","years":{
              "2020":{"node_type":"ResultYear","year":2020,"value":1.0}}}}}},
          "weight":null,"demo_weight":null}}]}
    )");
    const std::string document = encode_json_document(root);
    // Comparing the end is enough, as a building writes its results after all its other keys.
    EXPECT_TRUE(document.ends_with(expected_results)) << document;
}

// A real JSON reader accepts the document and finds the results by their keys,
// with every digit of a combined id above 2^53.
TEST(JsonDocument, ParsesWithAJsonReader) {
    // The shell's command -v returns a status other than 0 if python3 is not found; the test is
    // then skipped and not failed.
    if (std::system("command -v python3 >/dev/null 2>&1") != 0) {
        GTEST_SKIP() << "python3 is not installed";
    }
    RootNode root = golden_tree();
    // The NUL is appended as a separate string, because the literal is read as a C string and
    // would end there.
    root.children[0].datamodel.name =
        "quote\" backslash\\ tab\t del\x7f nul" + std::string(1, '\0');
    // With database id 0 the combined id is (2^21 + 1) * 2^32 = 2^53 + 2^32 = 9007203549708288.
    // Python reads a number without fraction or exponent as an integer of any size, so no digit is
    // lost on the reading side.
    golden_stage(root.children[0]).datamodel.link = Link(0, (uint32_t{1} << 21) + 1);

    testing::TempDir dir;
    const std::string path = dir.write("document.json", encode_json_document(root));
    // The program stands in single quotes for the shell and therefore uses only double quotes
    // itself. Its long index chain takes six child steps, from the super category down to the
    // stage. Error output is joined to the normal output, so a Python traceback appears in the
    // failure message below.
    const std::string command =
        "python3 -c 'import json, sys\n"
        "d = json.load(open(sys.argv[1], encoding=\"utf-8\"))\n"
        "b = d[\"children\"][0]\n"
        "s = b[\"all_elements_child\"][\"children\"][0][\"children\"][0][\"children\"][0]"
        "[\"children\"][0][\"children\"][0][\"children\"][0]\n"
        "print(b[\"results\"][\"stages\"][\"sum\"][\"indicators\"][\"gwp\"][\"years\"][\"9999\"]"
        "[\"value\"], s[\"datamodel\"][\"link\"][\"combined_id\"], "
        "repr(b[\"datamodel\"][\"name\"]))"
        "' " +
        path + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) {
        // Appending as a C string loses nothing here: repr prints the NUL of the name as the four
        // characters \x00, so the output has no NUL byte of its own.
        output += buffer;
    }
    ASSERT_EQ(pclose(pipe), 0) << output;
    // The 30.25 is the value that "sum" holds for the final year. In the name, repr doubles the
    // backslash and shows tab, DEL and NUL as escapes, so each of them is seen to have survived
    // the way through JSON.
    EXPECT_EQ(output, "30.25 9007203549708288 'quote\" backslash\\\\ tab\\t del\\x7f nul\\x00'\n");
}

}  // namespace
}  // namespace verdane
