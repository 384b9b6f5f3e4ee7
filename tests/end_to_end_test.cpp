// End-to-end tests through the C entry point: a small project whose totals
// are worked out by hand, and the example project.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "lib.h"
#include "small_project.h"
#include "test_support.h"
#include "verdane.h"

namespace verdane {
namespace {

using testing::PROJECT_XML;
using testing::TAVRO_XML;

std::string call_entry(const std::string& project, const std::vector<std::string>& libraries) {
    std::vector<const char*> paths;
    for (const std::string& path : libraries) {
        paths.push_back(path.c_str());
    }
    char* json = process_xml_file_to_json(project.c_str(), paths.data(), paths.size());
    EXPECT_NE(json, nullptr);
    if (json == nullptr) {
        return std::string();
    }
    std::string text(json);
    free_string(json);
    return text;
}

// Runs a Python expression over the document (bound to `d`) and returns what
// it prints.
std::string query(const testing::TempDir& dir, const std::string& json,
                  const std::string& expression) {
    const std::string json_path = dir.write("document.json", json);
    const std::string command = "python3 -c 'import json,sys; d=json.load(open(sys.argv[1])); " +
                                expression + "' " + json_path;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        ADD_FAILURE() << "cannot run python3";
        return std::string();
    }
    std::string output;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) {
        output += buffer;
    }
    EXPECT_EQ(pclose(pipe), 0) << output;
    return output;
}

TEST(EndToEnd, TotalsOfASmallProjectMatchTheHandCalculation) {
    testing::TempDir dir;
    const std::string tavro = dir.write("tavro.xml", TAVRO_XML);
    const std::string project = dir.write("project.xml", PROJECT_XML);
    const std::string json = call_entry(project, {tavro});
    ASSERT_FALSE(json.empty());

    // Electricity: multiplier 10 x 100 = 1000; gwp 1 in 2020 rising by 1/8
    // a year to 2 in 2028, then 2 up to 2039: 8000 + 125 x 28 + 12 x 2000 =
    // 35500. Heat: 20 x 100 x 0.5 for 20 years = 20000. b6 = 55500.
    // Materials: amount 2 x 10 = 20 kg (units equal up to case and blanks),
    // a1_3 = 3 x 20 = 60 in 2020, c3 = 0.25 x 20 = 5 in 2039, lifespan 5 gives
    // (20 - 6) / 5 = 2 replacements in 2025 and 2030: b4 = 2 x (60 + 5) = 130.
    // sum = 55500 + 60 + 130 + 5 = 55695.
    const std::string totals =
        query(dir, json,
              "b=d[\"children\"][0][\"results\"]; s=b[\"stages\"]; "
              "print(sorted(s)); "
              "print([s[k][\"indicators\"][\"gwp\"][\"years\"][\"9999\"][\"value\"] for k in "
              "sorted(s)]); "
              "print(s[\"b6\"][\"indicators\"][\"penr\"][\"years\"][\"9999\"][\"value\"]); "
              "print(b[\"weight\"], b[\"demo_weight\"]); "
              "u=d[\"children\"][0][\"operation_child\"][\"children\"]; "
              "print([x[\"calc_usage_multiplier\"] for x in u]); "
              "print(u[0][\"results\"][\"stages\"][\"b6\"][\"indicators\"][\"gwp\"][\"years\"]["
              "\"2021\"][\"value\"]); "
              "p=d[\"children\"][0][\"all_elements_child\"][\"children\"][0][\"children\"][0]["
              "\"children\"][0]"
              "[\"children\"][0][\"children\"][0]; "
              "print(p[\"calc_replacements\"], p[\"calc_weight\"], p[\"calc_stage_amount_unit\"], "
              "sorted(p[\"children\"][0][\"results\"][\"stages\"][\"b4_a\"][\"indicators\"]["
              "\"gwp\"][\"years\"]))");
    EXPECT_EQ(totals,
              "['a1_3', 'b4', 'b6', 'c3', 'sum']\n"
              "[60.0, 130.0, 55500.0, 5.0, 55695.0]\n"
              "80000.0\n"
              "20.0 0.0\n"
              "[1000.0, 2000.0]\n"
              "1125.0\n"
              "2 20.0 kg ['2025', '2030', '9999']\n");
}

// More rows of the reference database: a second super category whose only
// product lacks its production stage, and a third one that would calculate.
constexpr const char* FAILING_TAVRO_XML = R"(<Database PrimaryDatabaseUID="3735928559">
  <SuperCategories ID="2" Name="Roofs" Order="2"/>
  <SuperCategories ID="3" Name="Floors" Order="3"/>
  <Categories ID="11" IsStage="false" Name="Roofs" Order="1" SuperCategoryID="2" Units="m2"/>
  <Categories ID="12" IsStage="false" Name="Floors" Order="1" SuperCategoryID="3" Units="m2"/>
  <Constructions ID="101" CategoryID="11" SourceID="1" Name="Tile roof" Unit="m2"/>
  <Constructions ID="102" CategoryID="12" SourceID="1" Name="Brick floor" Unit="m2"/>
  <ProductLinks ID="1001" ConstructionID="101" ProductLink="0:501" Order="1" Amount="1" Density="1" Lifespan="5" Transport="0"/>
  <ProductLinks ID="1002" ConstructionID="102" ProductLink="0:500" Order="1" Amount="1" Density="4" Lifespan="5" Transport="0"/>
  <Products ID="501" SourceID="1" Name="Tile"/>
  <StageLinks ID="3" ProductID="501" StageLink="0:701" Stage="c3"/>
</Database>
)";

// Two buildings with one element in each super category.
constexpr const char* TWO_BUILDINGS_XML = R"(<Database PrimaryDatabaseUID="1">
  <Sources ID="1" Name="Project" Official="false" Readonly="false"/>
  <Buildings ID="1" OperationID="1" SourceID="1" Name="House" FloorArea="100" InitialYear="2020" CalculationTimeSpan="20"/>
  <Buildings ID="2" OperationID="1" SourceID="1" Name="Shed" FloorArea="10" InitialYear="2020" CalculationTimeSpan="20"/>
  <Operations ID="1" ElectricityConsumption="10" HeatingConsumption="20" HeatSupplyUtilityLink="3735928559:2" ScenarioLink="3735928559:1"/>
  <Elements ID="1" BuildingID="1" ConstructionLink="3735928559:100" SourceID="1" Enabled="true" Name="Wall" Amount="10" Order="1"/>
  <Elements ID="2" BuildingID="1" ConstructionLink="3735928559:101" SourceID="1" Enabled="true" Name="Roof" Amount="10" Order="2"/>
  <Elements ID="3" BuildingID="1" ConstructionLink="3735928559:102" SourceID="1" Enabled="true" Name="Floor" Amount="10" Order="3"/>
</Database>
)";

TEST(EndToEnd, AFailedMaterialsCalculationIsReportedOnceAndNothingIsSummed) {
    testing::TempDir dir;
    const std::string tavro = dir.write("tavro.xml", TAVRO_XML);
    const std::string more = dir.write("more.xml", FAILING_TAVRO_XML);
    const std::string project = dir.write("project.xml", TWO_BUILDINGS_XML);
    ::testing::internal::CaptureStderr();
    const std::string json = call_entry(project, {tavro, more});
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "Error: Missing stage A1_3\n");
    ASSERT_FALSE(json.empty());

    // Per building: its name, its stages, the operation's stages, each
    // utility's stages; then per super category its name, its stages and the
    // stages of every node below it, depth first.
    const std::string summary =
        query(dir, json,
              "k=lambda n: sorted(n[\"results\"][\"stages\"])\n"
              "def below(n):\n"
              "  out=[]\n"
              "  for c in n.get(\"children\", []):\n"
              "    out.append(k(c) if \"results\" in c else None); out+=below(c)\n"
              "  return out\n"
              "for b in d[\"children\"]:\n"
              "  o=b[\"operation_child\"]\n"
              "  print(b[\"datamodel\"][\"name\"], k(b), k(o), [k(u) for u in o[\"children\"]])\n"
              "  for s in b[\"all_elements_child\"][\"children\"]:\n"
              "    print(\" \", s[\"datamodel\"][\"name\"], k(s), below(s))\n");
    // Only the stage nodes of the first super category of the first building
    // hold results, and the utilities their "b6" and "sum": no node received
    // anything from its children, on either side.
    EXPECT_EQ(summary,
              "House [] [] [['b6', 'sum'], ['b6', 'sum']]\n"
              "  Walls [] [[], [], [], [], ['a1_3', 'b4', 'b4_a', 'sum'], "
              "['b4', 'b4_c', 'c3', 'sum']]\n"
              "  Roofs [] [[], [], [], [], []]\n"
              "  Floors [] [[], [], [], [], [], []]\n"
              "Shed [] [] [[], []]\n"
              "  Walls [] [[], [], [], [], [], []]\n"
              "  Roofs [] [[], [], [], [], []]\n"
              "  Floors [] [[], [], [], [], [], []]\n");
}

TEST(EndToEnd, TheSameInputsGiveTheSameBytes) {
    testing::TempDir dir;
    const std::string tavro = dir.write("tavro.xml", TAVRO_XML);
    const std::string project = dir.write("project.xml", PROJECT_XML);
    const std::string first = call_entry(project, {tavro});
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(call_entry(project, {tavro}), first);
    EXPECT_EQ(first.find('\n'), std::string::npos);
}

TEST(EndToEnd, TheExampleProjectIsCalculatedAndParses) {
    const std::string examples = std::string(VERDANE_SOURCE_DIR) + "/examples/";
    const std::string json = call_entry(examples + "house.xml", {examples + "tavro.xml"});
    ASSERT_FALSE(json.empty());
    testing::TempDir dir;
    const std::string summary =
        query(dir, json,
              "b=d[\"children\"][0]; print(b[\"datamodel\"][\"name\"] != \"\", "
              "sorted(b[\"results\"][\"stages\"]))");
    EXPECT_EQ(summary, "True ['a1_3', 'b4', 'b6', 'c3', 'c4', 'd', 'sum']\n");
}

TEST(EndToEnd, TheOutputFileHoldsExactlyTheReturnedText) {
    const std::string examples = std::string(VERDANE_SOURCE_DIR) + "/examples/";
    testing::TempDir dir;
    const std::string output = (dir.path() / "out.json").string();
    const std::string json = process(examples + "house.xml", {examples + "tavro.xml"}, output);
    EXPECT_GT(json.size(), 8192u);
    EXPECT_EQ(testing::read_file(output), json);
}

}  // namespace
}  // namespace verdane
