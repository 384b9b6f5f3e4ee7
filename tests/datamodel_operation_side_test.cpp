// Tests of the seven operation-side records: reading a row, the text forms
// and copies.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "datamodel_building.h"
#include "datamodel_operation.h"
#include "datamodel_operation_data_point.h"
#include "datamodel_operation_indicator_group.h"
#include "datamodel_operation_scenario.h"
#include "datamodel_operation_utility.h"
#include "datamodel_setting.h"
#include "record_rows.h"

namespace verdane {
namespace {

// Feeds attribute rows to the records and checks what comes out: field values, text form, link,
// lines printed for skipped attributes and fault messages. The list built by tables() drives the
// two checks that apply alike to all seven records, while rules that concern one record or one
// kind of value have their own case lists. Each test builds its own records, so no test depends on
// another having run. DB is the database id the rows are read under; since it is not zero, a link
// written with database id 0 can be seen to take on the row's database, as "0:3" becomes 9:3.
constexpr uint32_t DB = 9;

using testing::fault_message;
using testing::FULL_BUILDING;
using testing::FULL_DATA_POINT;
using testing::FULL_INDICATOR_GROUP;
using testing::FULL_OPERATION;
using testing::FULL_SCENARIO;
using testing::FULL_SETTING;
using testing::FULL_UTILITY;
using testing::read;
using testing::row_reader;
using testing::RowReader;

// One row per table with every attribute set to a distinct value, the text
// form of the record it gives with database id 9, and the text form of a row
// holding only what the table cannot do without.
struct Table {
    // Holds the reader bound to one record type and to DB, so that one loop can cover different
    // types. Both its text and link calls start from the raw row.
    RowReader read;
    XmlAttributes full_row;
    // Must equal the "ID" attribute of full_row, because the expected link is built from DB and
    // this number.
    uint32_t full_id;
    std::string full_text;
    // Empty for all tables but the operations, whose two links must both parse or the read faults.
    XmlAttributes minimal_row;
    std::string default_text;
};

// The expected texts are exact, so their uneven punctuation matters: four records end in a comma
// before the closing bracket, while the operation, utility and indicator group do not, and the
// operation has no comma between its two links. Numbers appear in plain decimal form without a
// needless fraction: 1000.0 gives "1000" and 1e-9 gives "0.000000001". In the operation's minimal
// row "1:2" keeps its database, but "0:0" becomes "9:0". Neighbouring string literals join into
// one text, so each piece has to carry its own separating blank.
std::vector<Table> tables() {
    return {
        {row_reader<Setting>(DB),
         FULL_SETTING,
         11,
         R"(<Setting ID="11", Name="UID", Value="3735928559",>)",
         {},
         R"(<Setting ID="0", Name="", Value="",>)"},
        {row_reader<Building>(DB),
         FULL_BUILDING,
         21,
         R"(<Building ID="21", OperationID="22", SourceID="23", Name="House", Address="Main 1", )"
         R"(Owner="Ann", Type="Office", FloorArea="1000", GrossArea="1250.5", )"
         R"(BuildingLifeSpan="50", InitialYear="2024", CalculationTimeSpan="60", )"
         R"(Description="New", ReportPurpose="Permit", ReportBuildingElements="All",>)",
         {},
         R"(<Building ID="0", OperationID="0", SourceID="0", Name="", Address="", Owner="", )"
         R"(Type="", FloorArea="0", GrossArea="0", BuildingLifeSpan="0", InitialYear="0", )"
         R"(CalculationTimeSpan="0", Description="", ReportPurpose="", )"
         R"(ReportBuildingElements="",>)"},
        {row_reader<Operation>(DB),
         FULL_OPERATION,
         31,
         R"(<Operation ID="31", ElectricityConsumption="12.5", HeatingConsumption="40.25", )"
         R"(HeatSupplyUtilityLink="9:3" ScenarioLink="5:7">)",
         {{"HeatSupplyUtilityLink", "1:2"}, {"ScenarioLink", "0:0"}},
         R"(<Operation ID="0", ElectricityConsumption="0", HeatingConsumption="0", )"
         R"(HeatSupplyUtilityLink="1:2" ScenarioLink="9:0">)"},
        {row_reader<OperationUtility>(DB),
         FULL_UTILITY,
         4,
         R"(<OperationUtility ID="4", Name="Power", Order="1", IsElectricity="true">)",
         {},
         R"(<OperationUtility ID="0", Name="", Order="0", IsElectricity="false">)"},
        {row_reader<OperationScenario>(DB),
         FULL_SCENARIO,
         51,
         R"(<OperationScenario ID="51", Name="Base", Description="Trend",>)",
         {},
         R"(<OperationScenario ID="0", Name="", Description="",>)"},
        {row_reader<OperationDataPoint>(DB),
         FULL_DATA_POINT,
         61,
         R"(<OperationDataPoint ID="61", ScenarioID="51", Year="2030",>)",
         {},
         R"(<OperationDataPoint ID="0", ScenarioID="0", Year="0",>)"},
        {row_reader<OperationIndicatorGroup>(DB),
         FULL_INDICATOR_GROUP,
         71,
         R"(<OperationIndicatorGroup ID="71", DataPointID="61", UtilityID="4", GWP="0.25", )"
         R"(ODP="0.000000001", POCP="3", AP="4.5", EP="5", ADPE="6", ADPF="7", PENR="8", )"
         R"(PER="9", SENR="10", SER="-11">)",
         {},
         R"(<OperationIndicatorGroup ID="0", DataPointID="0", UtilityID="0", GWP="0", ODP="0", )"
         R"(POCP="0", AP="0", EP="0", ADPE="0", ADPF="0", PENR="0", PER="0", SENR="0", )"
         R"(SER="0">)"},
    };
}

// Checks the fields directly rather than through the text form, which could hide a reader and a
// writer that mix up the same two fields. The values within a row differ, so a value landing in
// the wrong field shows up.
TEST(OperationSideRecords, ReadEveryAttributeIntoItsField) {
    const Setting setting = read<Setting>(FULL_SETTING, DB);
    EXPECT_EQ(setting.id, 11u);
    EXPECT_EQ(setting.name, "UID");
    EXPECT_EQ(setting.value, "3735928559");

    const Building building = read<Building>(FULL_BUILDING, DB);
    EXPECT_EQ(building.id, 21u);
    EXPECT_EQ(building.operation_id, 22u);
    EXPECT_EQ(building.source_id, 23u);
    EXPECT_EQ(building.name, "House");
    EXPECT_EQ(building.address, "Main 1");
    EXPECT_EQ(building.owner, "Ann");
    EXPECT_EQ(building.typefield, "Office");
    // Exact comparison of floating-point values is sound here: 1000 and 1250.5 have exact binary
    // forms, so no tolerance is needed.
    EXPECT_EQ(building.floor_area, 1000.0);
    EXPECT_EQ(building.gross_area, 1250.5);
    EXPECT_EQ(building.building_lifespan, 50u);
    EXPECT_EQ(building.initial_year, 2024u);
    EXPECT_EQ(building.calculation_timespan, 60u);
    EXPECT_EQ(building.description, "New");
    EXPECT_EQ(building.report_purpose, "Permit");
    EXPECT_EQ(building.report_building_elements, "All");

    const Operation operation = read<Operation>(FULL_OPERATION, DB);
    EXPECT_EQ(operation.id, 31u);
    EXPECT_EQ(operation.electricity_consumption, 12.5);
    EXPECT_EQ(operation.heating_consumption, 40.25);
    // The row's own text is kept, database id 0 included; only the parsed link replaces the 0 with
    // DB.
    EXPECT_EQ(operation.heat_supply_utility_link, "0:3");
    EXPECT_EQ(operation.scenario_link, "5:7");

    const OperationUtility utility = read<OperationUtility>(FULL_UTILITY, DB);
    EXPECT_EQ(utility.id, 4u);
    EXPECT_EQ(utility.name, "Power");
    EXPECT_EQ(utility.order, 1u);
    EXPECT_TRUE(utility.is_electricity);

    const OperationScenario scenario = read<OperationScenario>(FULL_SCENARIO, DB);
    EXPECT_EQ(scenario.id, 51u);
    EXPECT_EQ(scenario.name, "Base");
    EXPECT_EQ(scenario.description, "Trend");

    const OperationDataPoint data_point = read<OperationDataPoint>(FULL_DATA_POINT, DB);
    EXPECT_EQ(data_point.id, 61u);
    EXPECT_EQ(data_point.scenario_id, 51u);
    EXPECT_EQ(data_point.year, 2030u);

    const OperationIndicatorGroup group = read<OperationIndicatorGroup>(FULL_INDICATOR_GROUP, DB);
    EXPECT_EQ(group.id, 71u);
    EXPECT_EQ(group.data_point_id, 61u);
    EXPECT_EQ(group.utility_id, 4u);
    EXPECT_EQ(group.gwp, 0.25);
    // 1e-9 has no exact binary form, so this holds only if the conversion from text rounds to the
    // same double as the compiler does for the literal.
    EXPECT_EQ(group.odp, 1e-9);
    EXPECT_EQ(group.pocp, 3.0);
    EXPECT_EQ(group.ap, 4.5);
    EXPECT_EQ(group.ep, 5.0);
    EXPECT_EQ(group.adpe, 6.0);
    EXPECT_EQ(group.adpf, 7.0);
    EXPECT_EQ(group.penr, 8.0);
    EXPECT_EQ(group.per, 9.0);
    EXPECT_EQ(group.senr, 10.0);
    // The one negative number in the full rows: a sign is accepted for floating-point attributes,
    // whereas "-1" faults for an unsigned one.
    EXPECT_EQ(group.ser, -11.0);
}

TEST(OperationSideRecords, FullRowsGiveExactTextFormsAndTheirOwnLink) {
    for (const Table& table : tables()) {
        // All tables pass through the same assertions, so a failure's line alone would not tell
        // which record it concerns; the trace adds the table name.
        SCOPED_TRACE(table.read.table);
        EXPECT_EQ(table.read.text(table.full_row), table.full_text);
        // The record's own link pairs the database passed to the reader with the row's "ID", for
        // example 9 and 11 for the setting.
        EXPECT_EQ(table.read.link(table.full_row), Link(DB, table.full_id));
    }
}

// Covers both the fields that an absent attribute leaves alone and the key that results when "ID"
// is among the absent ones.
TEST(OperationSideRecords, MissingAttributesKeepTheDefaults) {
    for (const Table& table : tables()) {
        SCOPED_TRACE(table.read.table);
        EXPECT_EQ(table.read.text(table.minimal_row), table.default_text);
        // Without "ID" the record's key is the database id alone.
        const Link link = table.read.link(table.minimal_row);
        // The combined key is 64 bits wide, and a row id of 0 adds nothing to it, which leaves
        // just the 9 of DB.
        EXPECT_EQ(link.row_id, 0u);
        EXPECT_EQ(link.combined_id, uint64_t{DB});
    }
}

// An attribute whose name differs only in case is treated as unknown: it is reported on standard
// output and its field keeps the default, without a fault.
TEST(OperationSideRecords, AttributeNamesMatchCaseSensitively) {
    struct Case {
        const char* what;
        RowReader read;
        XmlAttributes row;
        const char* skipped;
        const char* text;
    };
    // The first row has two unknown names and so expects two lines, in the order of the row. The
    // second mixes an unknown name with a known one, to show that skipping does not stop the rest
    // of the row from being read. The third uses the C++ field name, which is not the attribute
    // name "Type".
    const Case cases[] = {
        {"indicator code in lower case",
         row_reader<OperationIndicatorGroup>(DB),
         {{"gwp", "2"}, {"Gwp", "3"}},
         "Skipping: gwp = \"2\"\nSkipping: Gwp = \"3\"\n",
         R"(<OperationIndicatorGroup ID="0", DataPointID="0", UtilityID="0", GWP="0", ODP="0", )"
         R"(POCP="0", AP="0", EP="0", ADPE="0", ADPF="0", PENR="0", PER="0", SENR="0", )"
         R"(SER="0">)"},
        {"id in lower case",
         row_reader<Setting>(DB),
         {{"id", "3"}, {"Name", "x"}},
         "Skipping: id = \"3\"\n",
         R"(<Setting ID="0", Name="x", Value="",>)"},
        {"type field named after the field",
         row_reader<Building>(DB),
         {{"typefield", "Office"}},
         "Skipping: typefield = \"Office\"\n",
         R"(<Building ID="0", OperationID="0", SourceID="0", Name="", Address="", Owner="", )"
         R"(Type="", FloorArea="0", GrossArea="0", BuildingLifeSpan="0", InitialYear="0", )"
         R"(CalculationTimeSpan="0", Description="", ReportPurpose="", )"
         R"(ReportBuildingElements="",>)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ::testing::internal::CaptureStdout();
        // The row is read inside this call, so it has to sit between starting and ending the
        // capture for the skip lines to be caught.
        const std::string text = c.read.text(c.row);
        // Fetching the text also ends the capture. This must happen in each round, since
        // GoogleTest allows only one capture of standard output at a time.
        EXPECT_EQ(::testing::internal::GetCapturedStdout(), c.skipped);
        EXPECT_EQ(text, c.text);
    }
}

// A known attribute with a bad value stops the read, unlike an unknown attribute, which is merely
// skipped.
TEST(OperationSideRecords, ValuesThatDoNotConvertFaultNamingAttributeAndTable) {
    struct Case {
        RowReader read;
        XmlAttributes row;
        const char* message;
    };
    // A number must use up the whole text, so the trailing blank in "12 " and the ".0" in "2030.0"
    // both fault. Flags take neither "1" nor "yes" nor an empty text. "Inf" faults although "inf"
    // converts, and "nan" is refused altogether. The operation's row carries two valid links so
    // that the consumption is the only thing in it that can fault. Messages use the table's plural
    // name, such as Settings, not the record's.
    const Case cases[] = {
        {row_reader<Setting>(DB),
         {{"ID", "12 "}},
         R"(cannot parse "12 " as u32 (attribute ID of Settings))"},
        {row_reader<Building>(DB),
         {{"FloorArea", "1,5"}},
         R"(cannot parse "1,5" as f64 (attribute FloorArea of Buildings))"},
        {row_reader<Building>(DB),
         {{"InitialYear", "-2024"}},
         R"(cannot parse "-2024" as u32 (attribute InitialYear of Buildings))"},
        {row_reader<Operation>(DB),
         {{"ElectricityConsumption", "Inf"},
          {"HeatSupplyUtilityLink", "1:1"},
          {"ScenarioLink", "1:1"}},
         R"(cannot parse "Inf" as f64 (attribute ElectricityConsumption of Operations))"},
        {row_reader<OperationUtility>(DB),
         {{"Order", "-1"}},
         R"(cannot parse "-1" as u32 (attribute Order of OperationUtilities))"},
        {row_reader<OperationUtility>(DB),
         {{"IsElectricity", "1"}},
         R"(cannot parse "1" as a flag (attribute IsElectricity of OperationUtilities))"},
        {row_reader<OperationUtility>(DB),
         {{"IsElectricity", "yes"}},
         R"(cannot parse "yes" as a flag (attribute IsElectricity of OperationUtilities))"},
        {row_reader<OperationUtility>(DB),
         {{"IsElectricity", ""}},
         R"(cannot parse "" as a flag (attribute IsElectricity of OperationUtilities))"},
        {row_reader<OperationScenario>(DB),
         {{"ID", ""}},
         R"(cannot parse "" as u32 (attribute ID of OperationScenarios))"},
        {row_reader<OperationDataPoint>(DB),
         {{"Year", "2030.0"}},
         R"(cannot parse "2030.0" as u32 (attribute Year of OperationDataPoints))"},
        {row_reader<OperationIndicatorGroup>(DB),
         {{"UtilityID", "4"}, {"SER", "nan"}},
         R"(cannot parse "nan" as f64 (attribute SER of OperationIndicatorGroups))"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // The resulting text is dropped on purpose; only the fault raised while reading the row
        // counts.
        EXPECT_EQ(fault_message([&] { c.read.text(c.row); }), c.message);
    }
}

TEST(OperationSideRecords, FlagsAndNumbersConvertByTheSharedRules) {
    struct Case {
        XmlAttributes row;
        bool is_electricity;
    };
    // Letter case is ignored in a flag's value, though not in an attribute's name. The empty row
    // shows that an absent flag reads as false.
    const Case cases[] = {
        {{{"IsElectricity", "TRUE"}}, true},
        {{{"IsElectricity", "True"}}, true},
        {{{"IsElectricity", "fAlSe"}}, false},
        {{{"IsElectricity", "true"}, {"IsElectricity", "false"}}, false},  // the last one wins
        {{}, false},
    };
    for (const Case& c : cases) {
        // The empty row has no last attribute, so back() may be called only after the check for
        // emptiness.
        SCOPED_TRACE(c.row.empty() ? "absent" : c.row.back().value);
        EXPECT_EQ(read<OperationUtility>(c.row, DB).is_electricity, c.is_electricity);
    }

    // Lower-case infinities convert with either sign, and the text form writes them back in the
    // same spelling.
    const Building infinite = read<Building>({{"FloorArea", "inf"}, {"GrossArea", "-inf"}}, DB);
    EXPECT_EQ(infinite.floor_area, std::numeric_limits<double>::infinity());
    // The leading blank in the searched text ties the match to the start of an attribute name, and
    // searching for both attributes at once also fixes their order.
    EXPECT_NE(infinite.to_string().find(R"( FloorArea="inf", GrossArea="-inf",)"),
              std::string::npos);
    // A leading plus and leading zeros are accepted for unsigned numbers, and the digits count as
    // decimal: "+007" is 7.
    EXPECT_EQ(read<OperationDataPoint>({{"Year", "+007"}}, DB).year, 7u);
}

TEST(OperationSideRecords, OperationParsesBothLinksWithTheRowsDatabase) {
    const Operation operation = read<Operation>(FULL_OPERATION, 9);
    // The stored "0:3" names database 0, which stands for the database of the row itself, so the
    // link becomes 9:3.
    EXPECT_EQ(operation.parsed_heat_supply_utility_link, Link(9, 3));
    // A database id other than 0 is kept, so this link points to database 5 even though the row
    // was read under 9.
    EXPECT_EQ(operation.parsed_scenario_link, Link(5, 7));
    // The stored texts stay as written; the text form shows the parsed links.
    EXPECT_EQ(operation.heat_supply_utility_link, "0:3");
    EXPECT_EQ(operation.scenario_link, "5:7");
    EXPECT_NE(operation.to_string().find(R"(HeatSupplyUtilityLink="9:3" ScenarioLink="5:7">)"),
              std::string::npos);
}

// Both links are required. These messages quote the link's text, or say that the colon is missing,
// but do not name the attribute or table as other conversion faults do.
TEST(OperationSideRecords, OperationWithoutAFullLinkFaults) {
    struct Case {
        const char* what;
        XmlAttributes row;
        const char* message;
    };
    // An absent link gives the same message as a text without a colon, such as "57". In the last
    // case the row lists the scenario link first, yet the fault is about "a:1": the order of
    // parsing is fixed and does not follow the order of the attributes.
    const Case cases[] = {
        {"no scenario link", {{"HeatSupplyUtilityLink", "0:3"}}, "Not a full link (Missing colon)"},
        {"no heat-supply link", {{"ScenarioLink", "5:7"}}, "Not a full link (Missing colon)"},
        {"scenario link without colon",
         {{"HeatSupplyUtilityLink", "0:3"}, {"ScenarioLink", "57"}},
         "Not a full link (Missing colon)"},
        {"bad row id",
         {{"HeatSupplyUtilityLink", "0:x"}, {"ScenarioLink", "5:7"}},
         R"(cannot parse "x" as u32 (row id of link "0:x"))"},
        // Both links bad: the heat-supply link is parsed first.
        {"both bad",
         {{"ScenarioLink", ""}, {"HeatSupplyUtilityLink", "a:1"}},
         R"(cannot parse "a" as u32 (database id of link "a:1"))"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Reading alone must fault, because the links are parsed as part of it and not when the
        // text form is asked for.
        EXPECT_EQ(fault_message([&] { read<Operation>(c.row, DB); }), c.message);
    }
}

// The text form does no escaping, so it is not well-formed XML for every value and cannot be
// relied on to be parsed back.
TEST(OperationSideRecords, TextFormsWriteValuesUnchanged) {
    Setting quoted;
    quoted.id = 2;
    quoted.name = "Note";
    quoted.value = "say \"hi";
    // The inner quote stands bare in the output, where XML would need an entity.
    EXPECT_EQ(quoted.to_string(), R"(<Setting ID="2", Name="Note", Value="say "hi",>)");

    Building building;
    building.name = "Ä <&>";
    // Negative zero loses its sign in the text form and is written as "0".
    building.floor_area = -0.0;
    // Written as "NaN" in the text form. The value is set directly since a row holding "nan"
    // faults.
    building.gross_area = std::nan("");
    // The largest value of an unsigned 32-bit number; it must not come out as -1.
    building.initial_year = 4294967295u;
    EXPECT_EQ(building.to_string(),
              R"(<Building ID="0", OperationID="0", SourceID="0", Name="Ä <&>", Address="", )"
              R"(Owner="", Type="", FloorArea="0", GrossArea="NaN", BuildingLifeSpan="0", )"
              R"(InitialYear="4294967295", CalculationTimeSpan="0", Description="", )"
              R"(ReportPurpose="", ReportBuildingElements="",>)");

    // The text form appends to what the destination already holds.
    std::string out = "utility: ";
    // fmt leaves the text already in the string in place, so a caller can build a longer text in
    // one buffer.
    read<OperationUtility>(FULL_UTILITY, DB).fmt(out);
    EXPECT_EQ(
        out,
        R"(utility: <OperationUtility ID="4", Name="Power", Order="1", IsElectricity="true">)");
}

// The original lives on the heap so that it can be destroyed before the copy is checked; a copy
// that still referred to its storage would then be caught out.
TEST(OperationSideRecords, CopiesShareNothingWithTheOriginal) {
    auto original = std::make_unique<Building>(read<Building>(FULL_BUILDING, DB));
    const Building copy = original->clone();
    original->name = "Changed";
    // One hundred characters are far more than the "All" held before, so the original's string is
    // changed in size as well as in content.
    original->report_building_elements.assign(100, 'x');
    original.reset();
    EXPECT_EQ(copy.name, "House");
    EXPECT_EQ(copy.report_building_elements, "All");
    // Comparing with a fresh read of the same row covers the remaining fields without naming each
    // one.
    EXPECT_EQ(copy.to_string(), read<Building>(FULL_BUILDING, DB).to_string());

    // The clone is taken from a temporary that is gone at the end of this statement, so what is
    // checked below must belong to the clone.
    const Operation operation = read<Operation>(FULL_OPERATION, DB).clone();
    // The parsed link and the record's own link are worked out during reading, so a clone has to
    // carry them over along with the plain attributes.
    EXPECT_EQ(operation.parsed_heat_supply_utility_link.combined_id, Link(9, 3).combined_id);
    EXPECT_EQ(operation.link.combined_id, Link(DB, 31).combined_id);
}

}  // namespace
}  // namespace verdane
