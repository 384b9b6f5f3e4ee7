#pragma once
// Helpers shared by the record tests: one full row of every table, reading a
// row into its record, and a reader that lets one table of cases hold rows of
// several record types.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "attribute.h"
#include "fault.h"
#include "link.h"

namespace verdane::testing {

// The record that one row of its table gives with `database_id` in force; the
// row must be kept.
template <class Record>
Record read(const XmlAttributes& attributes, uint32_t database_id) {
    Record record;
    EXPECT_TRUE(record.from_xml(Record::TABLE, attributes, database_id));
    return record;
}

// Everything a row leaves in its record that a test compares: the text form,
// the record's own link and, for the records that parse a link text, the
// parsed link (the operation shows its parsed links in its text form).
template <class Record>
std::string summary(const Record& record) {
    std::string out = record.to_string() + " link " + record.link.to_string();
    if constexpr (requires { record.parsed_construction_link; }) {
        out += " parsed " + record.parsed_construction_link.to_string();
    } else if constexpr (requires { record.parsed_product_link; }) {
        out += " parsed " + record.parsed_product_link.to_string();
    } else if constexpr (requires { record.parsed_stage_link; }) {
        out += " parsed " + record.parsed_stage_link.to_string();
    }
    return out;
}

// The message of the fault that `body` raises, or "" without a fault.
inline std::string fault_message(const std::function<void()>& body) {
    try {
        body();
    } catch (const Fault& fault) {
        return fault.what();
    }
    return "";
}

// Reads rows of one table with one database id in force.
struct RowReader {
    std::string_view table;
    uint32_t database_id;
    std::string (*text_of)(const XmlAttributes&, uint32_t);
    std::string (*summary_of)(const XmlAttributes&, uint32_t);
    Link (*link_of)(const XmlAttributes&, uint32_t);

    // The text form of the record that `row` gives.
    std::string text(const XmlAttributes& row) const { return text_of(row, database_id); }
    // The summary of that record.
    std::string summary(const XmlAttributes& row) const { return summary_of(row, database_id); }
    // That record's own link.
    Link link(const XmlAttributes& row) const { return link_of(row, database_id); }
};

template <class Record>
RowReader row_reader(uint32_t database_id) {
    return RowReader{
        Record::TABLE,
        database_id,
        [](const XmlAttributes& row, uint32_t db) { return read<Record>(row, db).to_string(); },
        [](const XmlAttributes& row, uint32_t db) { return summary(read<Record>(row, db)); },
        [](const XmlAttributes& row, uint32_t db) { return read<Record>(row, db).link; },
    };
}

// One row of every table with every attribute set, each to a value of its own.

// The element side.
inline const XmlAttributes FULL_ELEMENT = {
    {"ID", "1"},        {"BuildingID", "2"}, {"ConstructionLink", "0:12"},
    {"SourceID", "3"},  {"Enabled", "True"}, {"Name", "Outer wall"},
    {"Amount", "12.5"}, {"Order", "-1"},     {"Comment", "say \"hi\""},
};
inline const XmlAttributes FULL_CONSTRUCTION = {
    {"ID", "4"},    {"CategoryID", "5"}, {"SourceID", "6"}, {"Name", "Brick wall"},
    {"Unit", "m2"}, {"Comment", "c"},
};
inline const XmlAttributes FULL_PRODUCT_LINK = {
    {"ID", "8"},        {"ConstructionID", "4"}, {"ProductLink", "5:9"}, {"Order", "+3"},
    {"Amount", "0.25"}, {"Density", "1800"},     {"Lifespan", "50"},     {"Transport", "1e3"},
};
inline const XmlAttributes FULL_PRODUCT = {
    {"ID", "9"}, {"SourceID", "2"}, {"Name", "Brick"}, {"Comment", ""}};
inline const XmlAttributes FULL_STAGE_LINK = {
    {"ID", "10"}, {"ProductID", "9"}, {"StageLink", "0:11"}, {"Stage", "a1_3"}};
inline const XmlAttributes FULL_STAGE = {
    {"ID", "11"},
    {"CategoryID", "12"},
    {"SourceID", "13"},
    {"Name", "Brick A1"},
    {"Stage", "A1_3"},
    {"StageUnit", "kg"},
    {"IndicatorUnit", "kg"},
    {"Factor", "1."},
    {"Density", ".5"},
    {"Quantity", "-0"},
    {"DefaultCLink", "x"},
    {"DefaultDLink", ""},
    {"ExternalSource", "oekobaudat"},
    {"ExternalID", "e-1"},
    {"ExternalUrl", "http://e/1"},
    {"Comment", "z"},
    {"GWP", "1"},
    {"ODP", "2"},
    {"POCP", "3"},
    {"AP", "4"},
    {"EP", "5"},
    {"ADPE", "6"},
    {"ADPF", "7"},
    {"PENR", "8"},
    {"PER", "9"},
    {"SENR", "inf"},
    {"SER", "-2.5e-3"},
};
// The indicator values of FULL_STAGE in INDICATORS order.
inline constexpr double FULL_STAGE_INDICATORS[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, INFINITY, -2.5e-3};
inline const XmlAttributes FULL_SUPER_CATEGORY = {{"ID", "3"}, {"Name", "Walls"}, {"Order", "2"}};
inline const XmlAttributes FULL_CATEGORY = {
    {"ID", "14"},    {"IsStage", "FALSE"},     {"Name", "Outer walls"},
    {"Order", "-1"}, {"SuperCategoryID", "3"}, {"Units", "m2;kg"},
};
inline const XmlAttributes FULL_SOURCE = {
    {"ID", "2"}, {"Name", "Oekobaudat"}, {"Official", "true"}, {"Readonly", "false"}};

// The operation side.
inline const XmlAttributes FULL_SETTING = {{"ID", "11"}, {"Name", "UID"}, {"Value", "3735928559"}};
inline const XmlAttributes FULL_BUILDING = {{"ID", "21"},
                                            {"OperationID", "22"},
                                            {"SourceID", "23"},
                                            {"Name", "House"},
                                            {"Address", "Main 1"},
                                            {"Owner", "Ann"},
                                            {"Type", "Office"},
                                            {"FloorArea", "1e3"},
                                            {"GrossArea", "1250.5"},
                                            {"BuildingLifeSpan", "50"},
                                            {"InitialYear", "2024"},
                                            {"CalculationTimeSpan", "60"},
                                            {"Description", "New"},
                                            {"ReportPurpose", "Permit"},
                                            {"ReportBuildingElements", "All"}};
inline const XmlAttributes FULL_OPERATION = {{"ID", "31"},
                                             {"ElectricityConsumption", "12.5"},
                                             {"HeatingConsumption", "40.25"},
                                             {"HeatSupplyUtilityLink", "0:3"},
                                             {"ScenarioLink", "5:7"}};
inline const XmlAttributes FULL_UTILITY = {
    {"ID", "4"}, {"Name", "Power"}, {"Order", "1"}, {"IsElectricity", "True"}};
inline const XmlAttributes FULL_SCENARIO = {
    {"ID", "51"}, {"Name", "Base"}, {"Description", "Trend"}};
inline const XmlAttributes FULL_DATA_POINT = {{"ID", "61"}, {"ScenarioID", "51"}, {"Year", "2030"}};
inline const XmlAttributes FULL_INDICATOR_GROUP = {
    {"ID", "71"},  {"DataPointID", "61"}, {"UtilityID", "4"}, {"GWP", "0.25"}, {"ODP", "1e-9"},
    {"POCP", "3"}, {"AP", "4.5"},         {"EP", "5"},        {"ADPE", "6"},   {"ADPF", "7"},
    {"PENR", "8"}, {"PER", "9"},          {"SENR", "10"},     {"SER", "-11"}};
// The indicator values of FULL_INDICATOR_GROUP in INDICATORS order.
inline constexpr double FULL_INDICATOR_GROUP_INDICATORS[] = {0.25, 1e-9, 3, 4.5, 5,  6,
                                                             7,    8,    9, 10,  -11};

}  // namespace verdane::testing
