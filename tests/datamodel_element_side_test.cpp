// Tests of the element-side records: reading their rows, the rule on "None",
// the skip routes, the text forms and deep copies.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "attribute.h"
#include "datamodel_category.h"
#include "datamodel_construction.h"
#include "datamodel_element.h"
#include "datamodel_product.h"
#include "datamodel_product_link.h"
#include "datamodel_source.h"
#include "datamodel_stage.h"
#include "datamodel_stage_link.h"
#include "datamodel_super_category.h"
#include "indicators.h"
#include "log.h"
#include "record_rows.h"

namespace verdane {
namespace {

constexpr uint32_t DB = 7;

using testing::fault_message;
using testing::FULL_CATEGORY;
using testing::FULL_CONSTRUCTION;
using testing::FULL_ELEMENT;
using testing::FULL_PRODUCT;
using testing::FULL_PRODUCT_LINK;
using testing::FULL_SOURCE;
using testing::FULL_STAGE;
using testing::FULL_STAGE_INDICATORS;
using testing::FULL_STAGE_LINK;
using testing::FULL_SUPER_CATEGORY;
using testing::read;
using testing::row_reader;
using testing::RowReader;
using testing::summary;

TEST(ElementSideRecords, RowsFillTheirFields) {
    const auto element = read<Element>(FULL_ELEMENT, DB);
    EXPECT_EQ(element.link, Link(DB, 1));
    EXPECT_EQ(element.id, 1u);
    EXPECT_EQ(element.building_id, 2u);
    EXPECT_EQ(element.construction_link, "0:12");
    EXPECT_EQ(element.source_id, 3u);
    EXPECT_TRUE(element.enabled);
    EXPECT_EQ(element.name, "Outer wall");
    EXPECT_EQ(element.amount, 12.5);
    EXPECT_EQ(element.order, -1);
    EXPECT_EQ(element.comment, "say \"hi\"");
    EXPECT_EQ(element.parsed_construction_link, Link(DB, 12));

    const auto construction = read<Construction>(FULL_CONSTRUCTION, DB);
    EXPECT_EQ(construction.link, Link(DB, 4));
    EXPECT_EQ(construction.category_id, 5u);
    EXPECT_EQ(construction.source_id, 6u);
    EXPECT_EQ(construction.name, "Brick wall");
    EXPECT_EQ(construction.unit, "m2");
    EXPECT_EQ(construction.comment, "c");

    const auto product_link = read<ProductLink>(FULL_PRODUCT_LINK, DB);
    EXPECT_EQ(product_link.link, Link(DB, 8));
    EXPECT_EQ(product_link.construction_id, 4u);
    EXPECT_EQ(product_link.product_link, "5:9");
    EXPECT_EQ(product_link.order, 3u);
    EXPECT_EQ(product_link.amount, 0.25);
    EXPECT_EQ(product_link.density, 1800.0);
    EXPECT_EQ(product_link.lifespan, 50u);
    EXPECT_EQ(product_link.transport, 1000.0);
    EXPECT_EQ(product_link.parsed_product_link, Link(5, 9));

    const auto product = read<Product>(FULL_PRODUCT, DB);
    EXPECT_EQ(product.link, Link(DB, 9));
    EXPECT_EQ(product.source_id, 2u);
    EXPECT_EQ(product.name, "Brick");
    EXPECT_EQ(product.comment, "");

    const auto stage_link = read<StageLink>(FULL_STAGE_LINK, DB);
    EXPECT_EQ(stage_link.link, Link(DB, 10));
    EXPECT_EQ(stage_link.product_id, 9u);
    EXPECT_EQ(stage_link.stage_link, "0:11");
    EXPECT_EQ(stage_link.stage, "a1_3");
    EXPECT_EQ(stage_link.parsed_stage_link, Link(DB, 11));

    const auto stage = read<Stage>(FULL_STAGE, DB);
    EXPECT_EQ(stage.link, Link(DB, 11));
    EXPECT_EQ(stage.category_id, 12u);
    EXPECT_EQ(stage.source_id, 13u);
    EXPECT_EQ(stage.name, "Brick A1");
    EXPECT_EQ(stage.stage, "A1_3");
    EXPECT_EQ(stage.stage_unit, "kg");
    EXPECT_EQ(stage.indicator_unit, "kg");
    EXPECT_EQ(stage.factor, 1.0);
    EXPECT_EQ(stage.density, 0.5);
    EXPECT_EQ(stage.quantity, 0.0);
    EXPECT_EQ(stage.default_c_link, "x");
    EXPECT_EQ(stage.default_d_link, "");
    EXPECT_EQ(stage.external_source, "oekobaudat");
    EXPECT_EQ(stage.external_id, "e-1");
    EXPECT_EQ(stage.external_url, "http://e/1");
    EXPECT_EQ(stage.comment, "z");
    for (size_t i = 0; i < INDICATORS.size(); ++i) {
        SCOPED_TRACE(INDICATORS[i]);
        EXPECT_EQ(stage.*Stage::INDICATOR_FIELDS[i], FULL_STAGE_INDICATORS[i]);
    }

    const auto super_category = read<SuperCategory>(FULL_SUPER_CATEGORY, DB);
    EXPECT_EQ(super_category.link, Link(DB, 3));
    EXPECT_EQ(super_category.name, "Walls");
    EXPECT_EQ(super_category.order, 2);

    const auto category = read<Category>(FULL_CATEGORY, DB);
    EXPECT_EQ(category.link, Link(DB, 14));
    EXPECT_FALSE(category.is_stage);
    EXPECT_EQ(category.name, "Outer walls");
    EXPECT_EQ(category.order, -1);
    EXPECT_EQ(category.super_category_id, 3u);
    EXPECT_EQ(category.units, (std::vector<std::string>{"m2", "kg"}));

    const auto source = read<Source>(FULL_SOURCE, DB);
    EXPECT_EQ(source.link, Link(DB, 2));
    EXPECT_EQ(source.name, "Oekobaudat");
    EXPECT_TRUE(source.official);
    EXPECT_FALSE(source.read_only);
}

// The text forms, byte for byte, of full rows and of rows that leave every
// attribute out (the link records keep only their link).
TEST(ElementSideRecords, TextFormsAreExact) {
    struct Case {
        const char* what;
        RowReader reader;
        XmlAttributes attributes;
        std::string expected;
    };
    const Case cases[] = {
        {"full element", row_reader<Element>(DB), FULL_ELEMENT,
         "<Element ID=\"1\", BuildingID=\"2\", ConstructionLink=\"0:12\", SourceID=\"3\", "
         "Enabled=\"true\", Name=\"Outer wall\", Amount=\"12.5\", Order=\"-1\", "
         "Comment=\"say \"hi\"\">"},
        {"bare element",
         row_reader<Element>(DB),
         {{"ConstructionLink", "5:6"}},
         "<Element ID=\"0\", BuildingID=\"0\", ConstructionLink=\"5:6\", SourceID=\"0\", "
         "Enabled=\"false\", Name=\"\", Amount=\"0\", Order=\"0\", Comment=\"\">"},
        {"full construction", row_reader<Construction>(DB), FULL_CONSTRUCTION,
         "<Construction ID=\"4\", CategoryID=\"5\", SourceID=\"6\", Name=\"Brick wall\", "
         "Unit=\"m2\", Comment=\"c\">"},
        {"bare construction",
         row_reader<Construction>(DB),
         {},
         "<Construction ID=\"0\", CategoryID=\"0\", SourceID=\"0\", Name=\"\", Unit=\"\", "
         "Comment=\"\">"},
        {"full product link", row_reader<ProductLink>(DB), FULL_PRODUCT_LINK,
         "<ProductLink ID=\"8\", ConstructionID=\"4\", ProductLink=\"5:9\", Order=\"3\", "
         "Amount=\"0.25\", Density=\"1800\", Lifespan=\"50\", Transport=\"1000\">"},
        {"bare product link",
         row_reader<ProductLink>(DB),
         {{"ProductLink", "0:1"}},
         "<ProductLink ID=\"0\", ConstructionID=\"0\", ProductLink=\"0:1\", Order=\"0\", "
         "Amount=\"0\", Density=\"0\", Lifespan=\"0\", Transport=\"0\">"},
        {"full product", row_reader<Product>(DB), FULL_PRODUCT,
         "<Product ID=\"9\", SourceID=\"2\", Name=\"Brick\", Comment=\"\">"},
        {"full stage link", row_reader<StageLink>(DB), FULL_STAGE_LINK,
         "<StageLink ID=\"10\", ProductID=\"9\", StageLink=\"0:11\", Stage=\"a1_3\">"},
        {"full stage", row_reader<Stage>(DB), FULL_STAGE,
         "<Stage ID=\"11\", CategoryID=\"12\", SourceID=\"13\", Name=\"Brick A1\", "
         "Stage=\"A1_3\", StageUnit=\"kg\", IndicatorUnit=\"kg\", Factor=\"1\", "
         "Density=\"0.5\", Quantity=\"0\", DefaultCLink=\"x\", DefaultDLink=\"\", "
         "ExternalSource=\"oekobaudat\", ExternalID=\"e-1\", ExternalUrl=\"http://e/1\", "
         "Comment=\"z\", GWP=\"1\", ODP=\"2\", POCP=\"3\", AP=\"4\", EP=\"5\", ADPE=\"6\", "
         "ADPF=\"7\", PENR=\"8\", PER=\"9\", SENR=\"inf\", SER=\"-0.0025\">"},
        {"bare stage",
         row_reader<Stage>(DB),
         {{"GWP", "NaN"}},
         "<Stage ID=\"0\", CategoryID=\"0\", SourceID=\"0\", Name=\"\", Stage=\"\", "
         "StageUnit=\"\", IndicatorUnit=\"\", Factor=\"0\", Density=\"0\", Quantity=\"0\", "
         "DefaultCLink=\"\", DefaultDLink=\"\", ExternalSource=\"\", ExternalID=\"\", "
         "ExternalUrl=\"\", Comment=\"\", GWP=\"NaN\", ODP=\"0\", POCP=\"0\", AP=\"0\", "
         "EP=\"0\", ADPE=\"0\", ADPF=\"0\", PENR=\"0\", PER=\"0\", SENR=\"0\", SER=\"0\">"},
        {"full super category", row_reader<SuperCategory>(DB), FULL_SUPER_CATEGORY,
         "<SuperCategory ID=\"3\", Name=\"Walls\", Order=\"2\",>"},
        {"negative order",
         row_reader<SuperCategory>(DB),
         {{"Order", "-1"}},
         "<SuperCategory ID=\"0\", Name=\"\", Order=\"-1\",>"},
        {"full category", row_reader<Category>(DB), FULL_CATEGORY,
         "<Category ID=\"14\", IsStage=\"false\", Name=\"Outer walls\", Order=\"-1\", "
         "SuperCategoryID=\"3\", Units=\"m2,kg,\">"},
        {"bare category",
         row_reader<Category>(DB),
         {},
         "<Category ID=\"0\", IsStage=\"false\", Name=\"\", Order=\"0\", "
         "SuperCategoryID=\"None\", Units=\"\">"},
        {"category with one empty unit",
         row_reader<Category>(DB),
         {{"Units", ""}},
         "<Category ID=\"0\", IsStage=\"false\", Name=\"\", Order=\"0\", "
         "SuperCategoryID=\"None\", Units=\",\">"},
        {"full source", row_reader<Source>(DB), FULL_SOURCE,
         "<Source ID=\"2\", Name=\"Oekobaudat\", Official=\"true\", Readonly=\"false\",>"},
        {"bare source",
         row_reader<Source>(DB),
         {},
         "<Source ID=\"0\", Name=\"\", Official=\"false\", Readonly=\"false\",>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.reader.text(c.attributes), c.expected);
    }
}

TEST(ElementSideRecords, ConstructionLinkNoneDropsTheRow) {
    Element element;
    EXPECT_FALSE(element.from_xml(Element::TABLE,
                                  {{"ID", "5"}, {"ConstructionLink", "None"}, {"Name", "n"}}, DB));
    // The attributes were read, but no link was set and nothing was parsed.
    EXPECT_EQ(element.id, 5u);
    EXPECT_EQ(element.link, Link());
    EXPECT_EQ(element.parsed_construction_link, Link());
}

TEST(ElementSideRecords, LinkTextsAreParsedWithTheRowsDatabase) {
    struct Case {
        const char* what;
        RowReader reader;
        XmlAttributes attributes;
        std::string expected;
    };
    const Case cases[] = {
        {"own database",
         row_reader<Element>(DB),
         {{"ID", "1"}, {"ConstructionLink", "0:12"}},
         "ConstructionLink=\"0:12\", SourceID=\"0\", Enabled=\"false\", Name=\"\", "
         "Amount=\"0\", Order=\"0\", Comment=\"\"> link 7:1 parsed 7:12"},
        {"other database",
         row_reader<Element>(DB),
         {{"ConstructionLink", "+5:+3"}},
         "ConstructionLink=\"+5:+3\", SourceID=\"0\", Enabled=\"false\", Name=\"\", "
         "Amount=\"0\", Order=\"0\", Comment=\"\"> link 7:0 parsed 5:3"},
        {"product link",
         row_reader<ProductLink>(DB),
         {{"ProductLink", "0:4"}},
         "Transport=\"0\"> link 7:0 parsed 7:4"},
        {"stage link",
         row_reader<StageLink>(DB),
         {{"StageLink", "3735928559:2"}},
         "Stage=\"\"> link 7:0 parsed 3735928559:2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string summary = c.reader.summary(c.attributes);
        ASSERT_GE(summary.size(), c.expected.size());
        EXPECT_EQ(summary.substr(summary.size() - c.expected.size()), c.expected);
    }
}

TEST(ElementSideRecords, RejectedRowsFaultWithTheirMessage) {
    const std::string missing_colon = "Not a full link (Missing colon)";
    struct Case {
        const char* what;
        RowReader reader;
        XmlAttributes attributes;
        std::string message;
    };
    const Case cases[] = {
        {"lower-case none", row_reader<Element>(DB), {{"ConstructionLink", "none"}}, missing_colon},
        {"None after a blank",
         row_reader<Element>(DB),
         {{"ConstructionLink", " None"}},
         missing_colon},
        {"no ConstructionLink", row_reader<Element>(DB), {{"ID", "1"}}, missing_colon},
        {"None with a bad amount",
         row_reader<Element>(DB),
         {{"ConstructionLink", "None"}, {"Amount", "1,5"}},
         "cannot parse \"1,5\" as f64 (attribute Amount of Elements)"},
        {"bad row id",
         row_reader<Element>(DB),
         {{"ConstructionLink", "0:x"}},
         "cannot parse \"x\" as u32 (row id of link \"0:x\")"},
        {"Enabled 1",
         row_reader<Element>(DB),
         {{"ConstructionLink", "0:1"}, {"Enabled", "1"}},
         "cannot parse \"1\" as a flag (attribute Enabled of Elements)"},
        {"Enabled yes",
         row_reader<Element>(DB),
         {{"ConstructionLink", "0:1"}, {"Enabled", "yes"}},
         "cannot parse \"yes\" as a flag (attribute Enabled of Elements)"},
        {"Enabled empty",
         row_reader<Element>(DB),
         {{"ConstructionLink", "0:1"}, {"Enabled", ""}},
         "cannot parse \"\" as a flag (attribute Enabled of Elements)"},
        {"no ProductLink", row_reader<ProductLink>(DB), {{"ID", "1"}}, missing_colon},
        {"ProductLink None", row_reader<ProductLink>(DB), {{"ProductLink", "None"}}, missing_colon},
        {"ProductLinks Order -1",
         row_reader<ProductLink>(DB),
         {{"ProductLink", "0:1"}, {"Order", "-1"}},
         "cannot parse \"-1\" as u32 (attribute Order of ProductLinks)"},
        {"no StageLink", row_reader<StageLink>(DB), {{"Stage", "a1_3"}}, missing_colon},
        {"StageLink None", row_reader<StageLink>(DB), {{"StageLink", "None"}}, missing_colon},
        {"Stages indicator",
         row_reader<Stage>(DB),
         {{"SER", "nan"}},
         "cannot parse \"nan\" as f64 (attribute SER of Stages)"},
        {"SuperCategoryID none",
         row_reader<Category>(DB),
         {{"SuperCategoryID", "none"}},
         "cannot parse \"none\" as u32 (attribute SuperCategoryID of Categories)"},
        {"SuperCategoryID empty",
         row_reader<Category>(DB),
         {{"SuperCategoryID", ""}},
         "cannot parse \"\" as u32 (attribute SuperCategoryID of Categories)"},
        {"SuperCategoryID -1",
         row_reader<Category>(DB),
         {{"SuperCategoryID", "-1"}},
         "cannot parse \"-1\" as u32 (attribute SuperCategoryID of Categories)"},
        {"Readonly yes",
         row_reader<Source>(DB),
         {{"Readonly", "yes"}},
         "cannot parse \"yes\" as a flag (attribute Readonly of Sources)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(fault_message([&] { c.reader.text(c.attributes); }), c.message);
    }
}

class RecordingLogger : public Logger {
  public:
    void log(const LogRecord& record) override {
        records.push_back(std::to_string(static_cast<int>(record.level)) + " " +
                          std::string(record.target) + " " + std::string(record.message));
    }
    std::vector<std::string> records;
};

class ElementSideLogging : public ::testing::Test {
  protected:
    void TearDown() override {
        set_logger(nullptr);
        set_max_level(LogLevelFilter::Off);
    }
    RecordingLogger logger;
};

TEST_F(ElementSideLogging, UnknownAttributesOfElementsAndStagesAreLogged) {
    const XmlAttributes element_row = {{"ConstructionLink", "0:1"}, {"Colour", "red"}};
    // Indicator attributes are matched in upper case only.
    const XmlAttributes stage_row = {{"ID", "1"}, {"gwp", "3"}};
    struct Case {
        const char* what;
        bool with_logger;
        LogLevelFilter level;
        std::vector<std::string> expected;
    };
    const std::string element_record = "4 verdane::datamodel_element Skipping: Colour = \"red\"";
    const std::string stage_record = "2 verdane::datamodel_stage Skipping: gwp = \"3\"";
    const Case cases[] = {
        {"debug level", true, LogLevelFilter::Debug, {element_record, stage_record}},
        {"warning level", true, LogLevelFilter::Warning, {stage_record}},
        {"switched off", true, LogLevelFilter::Off, {}},
        {"no logger", false, LogLevelFilter::Debug, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        logger.records.clear();
        set_logger(c.with_logger ? &logger : nullptr);
        set_max_level(c.level);
        ::testing::internal::CaptureStdout();
        const auto element = read<Element>(element_row, DB);
        const auto stage = read<Stage>(stage_row, DB);
        EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
        EXPECT_EQ(logger.records, c.expected);
        EXPECT_EQ(summary(element), summary(read<Element>({{"ConstructionLink", "0:1"}}, DB)));
        EXPECT_EQ(stage.gwp, 0.0);
    }
}

TEST(ElementSideRecords, CategoryUnitsAndSuperCategoryId) {
    struct Case {
        const char* what;
        XmlAttributes attributes;
        std::optional<uint32_t> super_category_id;
        std::vector<std::string> units;
    };
    const Case cases[] = {
        {"nothing", {}, std::nullopt, {}},
        {"None", {{"SuperCategoryID", "None"}}, std::nullopt, {}},
        {"None after a number",
         {{"SuperCategoryID", "4"}, {"SuperCategoryID", "None"}},
         std::nullopt,
         {}},
        {"number after None", {{"SuperCategoryID", "None"}, {"SuperCategoryID", "+4"}}, 4u, {}},
        {"empty unit", {{"Units", ""}}, std::nullopt, {""}},
        {"one unit", {{"Units", "m2"}}, std::nullopt, {"m2"}},
        {"empty items kept", {{"Units", "m2;;kg;"}}, std::nullopt, {"m2", "", "kg", ""}},
        {"no trimming", {{"Units", " m2 ; kg"}}, std::nullopt, {" m2 ", " kg"}},
        {"occurrences append",
         {{"Units", "m2;kg"}, {"Units", "t"}},
         std::nullopt,
         {"m2", "kg", "t"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto category = read<Category>(c.attributes, DB);
        EXPECT_EQ(category.super_category_id, c.super_category_id);
        EXPECT_EQ(category.units, c.units);
    }
    // An absent id and "None" give the same record and text form.
    EXPECT_EQ(summary(read<Category>({{"ID", "2"}}, DB)),
              summary(read<Category>({{"SuperCategoryID", "None"}, {"ID", "2"}}, DB)));
    EXPECT_EQ(read<Category>({{"Units", "m2;;kg;"}}, DB).to_string(),
              "<Category ID=\"0\", IsStage=\"false\", Name=\"\", Order=\"0\", "
              "SuperCategoryID=\"None\", Units=\"m2,,kg,,\">");
}

TEST(ElementSideRecords, CopiesShareNothing) {
    auto original = std::make_optional(read<Category>(FULL_CATEGORY, DB));
    const Category copy = original->clone();
    original->units[0] = "t";
    original->units.push_back("m3");
    original->name = "changed";
    original.reset();
    EXPECT_EQ(copy.units, (std::vector<std::string>{"m2", "kg"}));
    EXPECT_EQ(copy.name, "Outer walls");
    EXPECT_EQ(copy.link, Link(DB, 14));
}

}  // namespace
}  // namespace verdane
