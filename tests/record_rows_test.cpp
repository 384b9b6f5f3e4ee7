// Tests that hold for the rows of every table: the order of a row's
// attributes does not matter, an attribute that a table does not know is
// reported and changes nothing, and repeated attributes are read in document
// order.

#include "record_rows.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "datamodel_building.h"
#include "datamodel_category.h"
#include "datamodel_construction.h"
#include "datamodel_element.h"
#include "datamodel_operation.h"
#include "datamodel_operation_data_point.h"
#include "datamodel_operation_indicator_group.h"
#include "datamodel_operation_scenario.h"
#include "datamodel_operation_utility.h"
#include "datamodel_product.h"
#include "datamodel_product_link.h"
#include "datamodel_setting.h"
#include "datamodel_source.h"
#include "datamodel_stage.h"
#include "datamodel_stage_link.h"
#include "datamodel_super_category.h"

namespace verdane {
namespace {

constexpr uint32_t DB = 7;

using namespace verdane::testing;

// One full row of each table with the reader of its record.
struct FullRow {
    RowReader reader;
    XmlAttributes attributes;
};
const FullRow FULL_ROWS[] = {
    {row_reader<Setting>(DB), FULL_SETTING},
    {row_reader<Building>(DB), FULL_BUILDING},
    {row_reader<Operation>(DB), FULL_OPERATION},
    {row_reader<OperationUtility>(DB), FULL_UTILITY},
    {row_reader<OperationScenario>(DB), FULL_SCENARIO},
    {row_reader<OperationDataPoint>(DB), FULL_DATA_POINT},
    {row_reader<OperationIndicatorGroup>(DB), FULL_INDICATOR_GROUP},
    {row_reader<Element>(DB), FULL_ELEMENT},
    {row_reader<Construction>(DB), FULL_CONSTRUCTION},
    {row_reader<ProductLink>(DB), FULL_PRODUCT_LINK},
    {row_reader<Product>(DB), FULL_PRODUCT},
    {row_reader<StageLink>(DB), FULL_STAGE_LINK},
    {row_reader<Stage>(DB), FULL_STAGE},
    {row_reader<SuperCategory>(DB), FULL_SUPER_CATEGORY},
    {row_reader<Category>(DB), FULL_CATEGORY},
    {row_reader<Source>(DB), FULL_SOURCE},
};

TEST(RecordRows, AttributeOrderDoesNotMatter) {
    for (const FullRow& row : FULL_ROWS) {
        SCOPED_TRACE(row.reader.table);
        const XmlAttributes reversed(row.attributes.rbegin(), row.attributes.rend());
        EXPECT_EQ(row.reader.summary(reversed), row.reader.summary(row.attributes));
    }
}

TEST(RecordRows, UnknownAttributesOfMostTablesArePrintedAndIgnored) {
    for (const FullRow& row : FULL_ROWS) {
        if (row.reader.table == Element::TABLE || row.reader.table == Stage::TABLE) {
            continue;  // these two log instead (ElementSideLogging)
        }
        SCOPED_TRACE(row.reader.table);
        XmlAttributes with_unknown = row.attributes;
        with_unknown.insert(with_unknown.begin() + 1, {"Colour", "red"});
        with_unknown.push_back({"id", "99"});  // names match exactly, case included
        ::testing::internal::CaptureStdout();
        const std::string summary = row.reader.summary(with_unknown);
        EXPECT_EQ(::testing::internal::GetCapturedStdout(),
                  "Skipping: Colour = \"red\"\nSkipping: id = \"99\"\n");
        EXPECT_EQ(summary, row.reader.summary(row.attributes));
    }
}

// A row is read in document order: of two occurrences of an attribute the
// later one is kept, yet each is converted, so a bad earlier one faults even
// where a later one would replace it.
TEST(RecordRows, EveryOccurrenceOfAnAttributeIsReadInDocumentOrder) {
    for (const FullRow& row : FULL_ROWS) {
        SCOPED_TRACE(row.reader.table);
        XmlAttributes replaced = row.attributes;
        replaced.insert(replaced.begin(), {"ID", "98"});
        EXPECT_EQ(row.reader.summary(replaced), row.reader.summary(row.attributes));

        XmlAttributes bad_first = row.attributes;
        bad_first.insert(bad_first.begin(), {"ID", "x"});
        EXPECT_EQ(
            fault_message([&] { row.reader.summary(bad_first); }),
            "cannot parse \"x\" as u32 (attribute ID of " + std::string(row.reader.table) + ")");
    }
}

}  // namespace
}  // namespace verdane
