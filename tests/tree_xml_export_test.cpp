// Tests of the tree's XML export: the events every node and record sends, the
// value forms, the results block, the failure rules, and a document written
// by libxml2 and read back.

#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlwriter.h>

#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "fault.h"
#include "indicators.h"
#include "sample_tree.h"
#include "tree.h"
#include "xml_writer.h"

namespace verdane {
namespace {

using testing::sample_all_elements_node;
using testing::sample_building_node;
using testing::sample_category;
using testing::sample_construction_node;
using testing::sample_data_point;
using testing::sample_operation_node;
using testing::sample_product_node;
using testing::sample_root;
using testing::sample_stage_node;
using testing::sample_utility_node;

// The three kinds of event a writer receives. They let a refusal target, for example, the end of
// an element while its start passes.
enum class Event { Start, Characters, End };

// Records every event as one line: `<Name a="v">`, `text:...` or `</Name>`,
// with " !" appended to an event it was told to refuse. It keeps its own
// stack of open names, and a refused start still counts as open, so the
// names of end events stay right after an ignored failure.
class RecordingWriter : public XmlEventWriter {
  public:
    // Matches each event of this kind on an element of this name, not just the first one. For
    // character data the element is the innermost open one.
    struct Refusal {
        std::string element;
        Event event;
    };
    // Keeps the attributes as data next to the recorded line, so a test can ask for one value
    // without taking the line apart.
    struct Start {
        std::string name;
        XmlWriterAttributes attributes;
    };

    std::vector<Refusal> refusals;
    // Overrides the list of refusals: when set, each event is refused, whatever its element.
    bool refuse_every_event = false;
    std::vector<std::string> events;
    std::vector<Start> starts;

    // Names and values go into the line as they come, without escaping. That shows what the export
    // hands over, such as the raw text Hall & <Co> "A", and leaves escaping to a real writer.
    XmlWriteResult start_element(std::string_view name,
                                 const XmlWriterAttributes& attributes) override {
        std::string line = "<" + std::string(name);
        for (const XmlWriterAttribute& a : attributes) {
            line += " " + a.name + "=\"" + a.value + "\"";
        }
        line += ">";
        // Pushed before record decides about a refusal. If a refused start were left off the
        // stack, the matching end event would pop the parent's name and the later end lines would
        // be wrong.
        open_.emplace_back(name);
        starts.push_back(Start{std::string(name), attributes});
        return record(std::move(line), name, Event::Start);
    }

    XmlWriteResult characters(std::string_view text) override {
        return record("text:" + std::string(text), open_.empty() ? "" : open_.back(),
                      Event::Characters);
    }

    XmlWriteResult end_element() override {
        // An end event without an open element is recorded as "</?>", so a surplus end shows up as
        // a wrong line in the comparison instead of popping an empty stack. The name is copied
        // before the pop destroys it.
        std::string name = open_.empty() ? "?" : open_.back();
        if (!open_.empty()) {
            open_.pop_back();
        }
        return record("</" + name + ">", name, Event::End);
    }

    // The value of attribute `name` of the first start of `element`.
    std::optional<std::string> attribute(std::string_view element, std::string_view name) const {
        // A start of the element that lacks the attribute does not end the search; later starts
        // are tried too. No value comes back when none has it, which keeps an absent attribute
        // distinct from one with an empty value.
        for (const Start& start : starts) {
            if (start.name != element) {
                continue;
            }
            for (const XmlWriterAttribute& a : start.attributes) {
                if (a.name == name) {
                    return a.value;
                }
            }
        }
        return std::nullopt;
    }

    // The events without the refusal marks.
    std::vector<std::string> plain_events() const {
        std::vector<std::string> plain;
        for (std::string line : events) {
            // The mark is two characters long, a space and an exclamation mark. Without the marks,
            // a run with refusals can be compared directly with the events of an undisturbed
            // export.
            if (line.ends_with(" !")) {
                line.resize(line.size() - 2);
            }
            plain.push_back(line);
        }
        return plain;
    }

  private:
    // The one place where events are stored and refused. A refused event is recorded too, so the
    // tests can see where the export stopped. The returned error repeats the line, which lets them
    // recognise it inside the message of the fault; an empty result means the event was accepted.
    XmlWriteResult record(std::string line, std::string_view element, Event event) {
        bool refuse = refuse_every_event;
        for (const Refusal& r : refusals) {
            refuse = refuse || (r.element == element && r.event == event);
        }
        if (refuse) {
            events.push_back(line + " !");
            return "refused " + line;
        }
        events.push_back(std::move(line));
        return std::nullopt;
    }

    std::vector<std::string> open_;
};

// Each line ends in a newline, the last one included, as in the raw string with the expected
// events. Comparing one text makes a failed comparison easier to read than two lists.
std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line;
        text += '\n';
    }
    return text;
}

// Works for anything with a node_to_xml that takes just the writer: nodes, results and their
// parts. Records also need an element name and so are written directly in their tests.
template <class Node>
std::vector<std::string> events_of(const Node& node) {
    RecordingWriter writer;
    node.node_to_xml(writer);
    return writer.events;
}

// The events of the sample tree: one node of every type with empty results.
// The utility holds a data point, which the export leaves out; the building
// holds "Datamodel", its results, "Operation" and "AllElements" in that order.
const char* const SAMPLE_EVENTS = R"(<Root>
<Building>
<Datamodel link="8589934593" id="2" operation_id="4" source_id="1" name="Hall & <Co> "A"" address="Main St 1" owner="City" type="office" floor_area="120" gross_area="0.5" building_lifespan="50" initial_year="2020" calculation_timespan="40" description="Two floors" report_purpose="Permit" report_building_elements="Walls only">
</Datamodel>
<Results>
</Results>
<Operation>
<Datamodel link="1:4" id="4" electricity_consumption="10" heating_consumption="0" heat_supply_utility_link="0:6" scenario_link="0:8">
</Datamodel>
<Results>
</Results>
<OperationUtility calc_usage_multiplier="1200">
<Datamodel link="21474836481" id="5" name="Power" order="1" is_electricity="true">
</Datamodel>
<Results>
</Results>
</OperationUtility>
</Operation>
<AllElements>
<Results>
</Results>
<SuperCategory>
<Datamodel link="42949672961" id="10" name="Structure" order="-1">
</Datamodel>
<Results>
</Results>
<Category>
<Datamodel link="1:11" id="11" is_stage="false" name="Walls" order="2" super_category_id="" units="m2;kg">
</Datamodel>
<Results>
</Results>
<Element>
<Datamodel link="51539607553" id="12" building_id="2" construction_link="0:13" source_id="1" enabled="true" name="Wall" amount="2.5" order="-3" comment="">
</Datamodel>
<Results>
</Results>
<Construction>
<Datamodel link="55834574849" id="13" category_id="11" source_id="1" name="Brick wall" unit="m2" comment="">
</Datamodel>
<Results>
</Results>
<Product stage_amount="0.25" indicator_amount_a1_3="450" weight="2" replacements="0">
<Datamodel link="60129542145" id="14" source_id="1" name="Brick" comment="fired">
</Datamodel>
<Linkmodel link="64424509441" id="15" construction_id="13" product_link="0:14" order="1" amount="0.25" density="1800" lifespan="60" transport="3">
</Linkmodel>
<Results>
</Results>
<Stage calc_replacements="1">
<Datamodel link="68719476737" id="16" category_id="11" source_id="1" name="Brick A1-3" stage="a1_3" stage_unit="kg" indicator_unit="m3" factor="1" density="1800" quantity="2" default_c_link="0:17" default_d_link="0:19" external_source="EPD" external_id="X-1" external_url="" comment="fired clay" gwp="0.25" odp="1" pocp="2" ap="3" ep="4" adpe="5" adpf="6" penr="7" per="8" senr="9" ser="NaN">
</Datamodel>
<Linkmodel link="77309411329" id="18" product_id="14" stage_link="0:16" stage="a1_3">
</Linkmodel>
<Results>
</Results>
</Stage>
</Product>
</Construction>
</Element>
</Category>
</SuperCategory>
</AllElements>
</Building>
</Root>
)";

// Fixes names, attribute order, value forms and nesting in one comparison. Any deliberate change
// to the exported format has to be carried into the expected text, and the two element and
// attribute counts in the libxml2 test may change with it.
TEST(TreeXmlExport, SampleTreeSendsTheGoldenEvents) {
    EXPECT_EQ(joined(events_of(sample_root())), SAMPLE_EVENTS);
}

TEST(TreeXmlExport, EmptyListsGiveElementsWithoutChildren) {
    struct Case {
        const char* what;
        // A function rather than ready events, so the export runs inside the loop, where the trace
        // names the case if something fails.
        std::function<std::vector<std::string>()> events;
        std::vector<std::string> expected;
    };
    // The node types differ when they are empty. The root and the data point write no results
    // block, while a node for all elements writes one even without children. The indicator groups
    // appear as bare elements, without attributes or content.
    const Case cases[] = {
        {"root without buildings", [] { return events_of(RootNode()); }, {"<Root>", "</Root>"}},
        {"data point with two groups: no attributes, no records",
         [] { return events_of(sample_data_point(2)); },
         {"<OperationDataPoint>", "<OperationIndicatorGroup>", "</OperationIndicatorGroup>",
          "<OperationIndicatorGroup>", "</OperationIndicatorGroup>", "</OperationDataPoint>"}},
        {"lone indicator group",
         [] { return events_of(sample_data_point(1).children.front()); },
         {"<OperationIndicatorGroup>", "</OperationIndicatorGroup>"}},
        {"all elements without super categories",
         [] { return events_of(AllElementsNode()); },
         {"<AllElements>", "<Results>", "</Results>", "</AllElements>"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.events(), c.expected);
    }
}

// Every record with database id 1 and row id 2: the operation and the category
// write their link as text, all others as the combined id.
TEST(TreeXmlExport, LinkAttributeFormDependsOnTheRecord) {
    // The combined id puts the row id in the upper 32 bits and the database id in the lower ones:
    // 2 * 4294967296 + 1 = 8589934593. The text form of the same link is "1:2". Using different
    // numbers for the two ids would expose a swap in either form.
    const Link link(1, 2);
    struct Case {
        const char* record;
        std::function<void(XmlEventWriter&)> write;
        const char* expected;
    };
    // Takes any record type by value, sets its link and returns a function that owns a copy of the
    // record. The temporaries passed in the table are gone by the time the loop runs, so a
    // captured reference to one would dangle.
    auto with_link = [&](auto record) {
        record.link = link;
        return [record](XmlEventWriter& w) { record.node_to_xml(w, "Datamodel"); };
    };
    const Case cases[] = {
        {"Building", with_link(Building{}), "8589934593"},
        {"OperationUtility", with_link(OperationUtility{}), "8589934593"},
        {"SuperCategory", with_link(SuperCategory{}), "8589934593"},
        {"Element", with_link(Element{}), "8589934593"},
        {"Construction", with_link(Construction{}), "8589934593"},
        {"Product", with_link(Product{}), "8589934593"},
        {"ProductLink", with_link(ProductLink{}), "8589934593"},
        {"Stage", with_link(Stage{}), "8589934593"},
        {"StageLink", with_link(StageLink{}), "8589934593"},
        {"Operation", with_link(Operation{}), "1:2"},
        {"Category", with_link(Category{}), "1:2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        RecordingWriter writer;
        c.write(writer);
        EXPECT_EQ(writer.attribute("Datamodel", "link"), c.expected);
        // A record is a start and an end and nothing in between, so its data must sit entirely in
        // the attributes.
        EXPECT_EQ(writer.events.size(), 2u);
    }
}

// An absent super category and one with id 0 must stay distinguishable, as "" and "0". Units are
// joined with a semicolon between neighbours and empty units are kept, so four units "a", "", "b",
// "" give three separators: "a;;b;".
TEST(TreeXmlExport, CategoryJoinsUnitsAndWritesAnAbsentSuperCategoryAsEmpty) {
    struct Case {
        std::vector<std::string> units;
        std::optional<uint32_t> super_category_id;
        const char* expected_units;
        const char* expected_super_category_id;
    };
    const Case cases[] = {
        {{"m2", "kg"}, std::nullopt, "m2;kg", ""},
        {{}, 7u, "", "7"},
        {{"m2"}, 0u, "m2", "0"},
        {{"", ""}, std::nullopt, ";", ""},
        {{"a", "", "b", ""}, std::nullopt, "a;;b;", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected_units);
        Category category = sample_category();
        category.units = c.units;
        category.super_category_id = c.super_category_id;
        RecordingWriter writer;
        category.node_to_xml(writer, "Datamodel");
        EXPECT_EQ(writer.attribute("Datamodel", "units"), c.expected_units);
        EXPECT_EQ(writer.attribute("Datamodel", "super_category_id"), c.expected_super_category_id);
    }
}

// Sends each value through two routes, an attribute of a record and an attribute of a node,
// because both have to use the same text form. Negative zero loses its sign, and large values are
// written out in full digits without an exponent.
TEST(TreeXmlExport, NumbersUseTheDisplayForm) {
    struct Case {
        double value;
        const char* expected;
    };
    const Case cases[] = {
        {120, "120"},
        {0.5, "0.5"},
        {-0.0, "0"},
        {-2.75, "-2.75"},
        {std::nan(""), "NaN"},
        {-std::numeric_limits<double>::infinity(), "-inf"},
        {1e21, "1000000000000000000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        Building building;
        building.floor_area = c.value;
        RecordingWriter building_writer;
        building.node_to_xml(building_writer, "Datamodel");
        EXPECT_EQ(building_writer.attribute("Datamodel", "floor_area"), c.expected);

        OperationUtilityNode utility(OperationUtility{}, 0);
        // Set after construction, so the case's value reaches the export unchanged, whatever the
        // constructor does with its own argument.
        utility.calc_usage_multiplier = c.value;
        RecordingWriter utility_writer;
        utility.node_to_xml(utility_writer);
        EXPECT_EQ(utility_writer.attribute("OperationUtility", "calc_usage_multiplier"),
                  c.expected);
    }
}

// A product and a stage that no calculation reached write their node
// attributes as 0; the product's names drop "calc_", the stage's keeps it.
TEST(TreeXmlExport, UncalculatedProductAndStageWriteZeroNodeAttributes) {
    // Nothing is calculated between construction and export, so the zeros come from the initial
    // state of the nodes. The product is written with its stage as a child, which lets one export
    // show both sets of attributes.
    RecordingWriter writer;
    ProductNode product(Product{}, ProductLink{}, Source{});
    product.add_child(StageNode(Stage{}, StageLink{}, Source{}, Category{}));
    product.node_to_xml(writer);
    // Stops the test before front is called on an empty list, which would be undefined behaviour.
    ASSERT_GE(writer.events.size(), 1u);
    EXPECT_EQ(
        writer.events.front(),
        R"(<Product stage_amount="0" indicator_amount_a1_3="0" weight="0" replacements="0">)");
    EXPECT_EQ(writer.attribute("Stage", "calc_replacements"), "0");
}

// Results of `stage_keys`, each stage holding every indicator (inserted in
// reverse order) and a code outside the eleven; only "gwp" of "b6" has years.
TreeResults results_with_stages(const std::vector<std::string>& stage_keys) {
    TreeResults results;
    for (const std::string& key : stage_keys) {
        TreeResultStage stage(key);
        // The extra code gets a year of its own, so an export that wrote it would add both an
        // indicator line and a year line to each stage, and the exact comparisons below would
        // fail.
        TreeResultIndicator extra("xyz");
        extra.years.insert_or_assign(2020, TreeResultYear(2020, 1));
        stage.indicators.insert_or_assign("xyz", extra);
        // Goes through the codes backwards, so output in list order can't simply be the order of
        // insertion.
        for (auto code = INDICATORS.rbegin(); code != INDICATORS.rend(); ++code) {
            TreeResultIndicator indicator{std::string(*code)};
            if (key == "b6" && *code == "gwp") {
                // The years arrive unsorted and their values cover a fraction, a whole number and
                // NaN. In the export they must come out as 2020, 2031, 9999 with the texts "0.25",
                // "4000" and "NaN".
                for (auto [year, value] : {std::pair{2031u, 4000.0}, std::pair{2020u, 0.25},
                                           std::pair{9999u, std::nan("")}}) {
                    indicator.years.insert_or_assign(year, TreeResultYear(year, value));
                }
            }
            stage.indicators.insert_or_assign(std::string(*code), indicator);
        }
        results.stages.insert_or_assign(key, stage);
    }
    return results;
}

// Keeps the order of the events. A prefix such as "<ResultYear" selects starts only, because end
// lines begin with "</".
std::vector<std::string> lines_starting_with(const std::vector<std::string>& events,
                                             std::string_view prefix) {
    std::vector<std::string> kept;
    for (const std::string& line : events) {
        if (line.starts_with(prefix)) {
            kept.push_back(line);
        }
    }
    return kept;
}

// The stages are inserted in a mixed order and must come out sorted by name. The filtered lists
// are compared in full, so a missing, doubled or additional line fails as surely as a wrong order.
TEST(TreeXmlExportResults, OrdersStagesIndicatorsAndYears) {
    const TreeResults results = results_with_stages({"sum", "b6", "d", "b4_c", "b4", "a1_3"});
    const std::vector<std::string> events = events_of(results);

    EXPECT_EQ(
        lines_starting_with(events, "<ResultStage"),
        (std::vector<std::string>{R"(<ResultStage stage="a1_3">)", R"(<ResultStage stage="b4">)",
                                  R"(<ResultStage stage="b4_c">)", R"(<ResultStage stage="b6">)",
                                  R"(<ResultStage stage="d">)", R"(<ResultStage stage="sum">)"}));

    std::vector<std::string> one_stage;
    for (std::string_view code : INDICATORS) {
        one_stage.push_back("<ResultIndicator indicator=\"" + std::string(code) + "\">");
    }
    std::vector<std::string> all_stages;
    // Six stages were built, and each must list the whole set of codes again, even where an
    // indicator has no years. The code "xyz" is stored in each stage but must not appear.
    for (int i = 0; i < 6; ++i) {
        all_stages.insert(all_stages.end(), one_stage.begin(), one_stage.end());
    }
    EXPECT_EQ(lines_starting_with(events, "<ResultIndicator"), all_stages);

    // Three years in total: the ones of "gwp" in "b6". The year 2020 stored under "xyz" in each of
    // the six stages is left out together with its indicator.
    EXPECT_EQ(
        lines_starting_with(events, "<ResultYear"),
        (std::vector<std::string>{R"(<ResultYear year="2020">)", R"(<ResultYear year="2031">)",
                                  R"(<ResultYear year="9999">)"}));
    EXPECT_EQ(lines_starting_with(events, "text:"),
              (std::vector<std::string>{"text:0.25", "text:4000", "text:NaN"}));
    EXPECT_EQ(events.front(), "<Results>");
    EXPECT_EQ(events.back(), "</Results>");
}

// The smallest forms: empty results still write their element, and so does an indicator without
// years. A year carries its number as an attribute and its value as text, with negative zero
// written as "0".
TEST(TreeXmlExportResults, EmptyResultsAndAnIndicatorWithoutYears) {
    EXPECT_EQ(events_of(TreeResults()), (std::vector<std::string>{"<Results>", "</Results>"}));
    EXPECT_EQ(
        events_of(TreeResultIndicator("odp")),
        (std::vector<std::string>{R"(<ResultIndicator indicator="odp">)", "</ResultIndicator>"}));
    EXPECT_EQ(events_of(TreeResultYear(2040, -0.0)),
              (std::vector<std::string>{R"(<ResultYear year="2040">)", "text:0", "</ResultYear>"}));
}

// The export asks a stage for each code of the list and faults on the first one it can't find,
// here "gwp". A stage therefore has to hold the full list before it is exported, even if the
// indicators have no years.
TEST(TreeXmlExportResults, StageWithoutIndicatorsFaultsAtGwp) {
    TreeResults results;
    results.stages.insert_or_assign("b6", TreeResultStage("b6"));
    RecordingWriter writer;
    try {
        results.node_to_xml(writer);
        // Reached when the export returns normally. FAIL records the failure and leaves the test,
        // so the check of the events below is skipped in that case.
        FAIL() << "no fault";
    } catch (const Fault& f) {
        EXPECT_NE(std::string(f.what()).find("\"gwp\""), std::string::npos) << f.what();
    }
    // The two starts had been sent before the fault and no ends follow. After a fault the document
    // is left with open elements, and the caller can't use it as a complete export.
    EXPECT_EQ(writer.events,
              (std::vector<std::string>{"<Results>", R"(<ResultStage stage="b6">)"}));
}

// A refused value is skipped over: the export goes on with the end of the year and with the years
// after it. Refused starts and ends of the results block behave differently, as the failure tests
// below show.
TEST(TreeXmlExportResults, RefusedCharacterDataIsIgnored) {
    const TreeResults results = results_with_stages({"b6"});
    RecordingWriter writer;
    writer.refusals = {{"ResultYear", Event::Characters}};
    results.node_to_xml(writer);
    EXPECT_EQ(writer.plain_events(), events_of(results));
    EXPECT_EQ(lines_starting_with(writer.events, "text:").size(), 3u);
    // Checks the last of the three texts, which shows that the refusal really took effect and that
    // the export kept trying after the earlier ones.
    EXPECT_TRUE(lines_starting_with(writer.events, "text:").back().ends_with(" !"));
}

// Each case refuses one kind of event in the export of the sample tree: record
// elements are lenient, node elements and the results block fault with the
// writer's error, and nothing after the refused event is written.
TEST(TreeXmlExportFailures, RefusedEventsOfTheSampleTree) {
    // The undisturbed export serves as the reference. A lenient case must reproduce it in full,
    // and a faulting case must be a beginning of it.
    const std::vector<std::string> all = events_of(sample_root());
    struct Case {
        RecordingWriter::Refusal refusal;
        // The last event written when the export faults; empty when it completes.
        std::string last_event;
    };
    const Case cases[] = {
        {{"Datamodel", Event::Start}, ""},
        {{"Datamodel", Event::End}, ""},
        {{"Linkmodel", Event::Start}, ""},
        {{"Element", Event::Start}, "<Element>"},
        {{"Product", Event::Start},
         R"(<Product stage_amount="0.25" indicator_amount_a1_3="450" weight="2" replacements="0">)"},
        {{"Construction", Event::End}, "</Construction>"},
        {{"Results", Event::Start}, "<Results>"},
        {{"Results", Event::End}, "</Results>"},
        {{"Root", Event::End}, "</Root>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.refusal.element + (c.refusal.event == Event::End ? " end" : " start"));
        RecordingWriter writer;
        writer.refusals = {c.refusal};
        // Refused record elements do not stop anything: the export completes without a fault and
        // sends the same events in the same order as the reference.
        if (c.last_event.empty()) {
            sample_root().node_to_xml(writer);
            EXPECT_EQ(writer.plain_events(), all);
            continue;
        }
        try {
            sample_root().node_to_xml(writer);
            ADD_FAILURE() << "no fault";
        } catch (const Fault& f) {
            // The fault must carry the writer's own error text, which here is "refused " followed
            // by the line of the event, so the cause is not lost on the way up through the nested
            // nodes.
            EXPECT_NE(std::string(f.what()).find("refused " + c.last_event), std::string::npos)
                << f.what();
        }
        const std::vector<std::string> written = writer.plain_events();
        ASSERT_FALSE(written.empty());
        // The refused event is itself recorded, so it has to be the last one. The comparison after
        // it then shows that nothing was skipped on the way there and that no closing events were
        // sent for the elements still open.
        EXPECT_EQ(written.back(), c.last_event);
        EXPECT_EQ(written, std::vector<std::string>(all.begin(), all.begin() + written.size()));
    }
}

// Shows the two behaviours at their extreme. A strict node gives up at its very first event. The
// data point ignores refusals and sends its whole output: its own start and end plus a start and
// end for each of two groups, 2 + 4 = 6 events.
TEST(TreeXmlExportFailures, WriterRefusingEveryEvent) {
    struct Case {
        const char* node;
        std::function<void(XmlEventWriter&)> write;
        bool faults;
    };
    const Case cases[] = {
        {"Root", [](XmlEventWriter& w) { sample_root().node_to_xml(w); }, true},
        {"Building", [](XmlEventWriter& w) { sample_building_node().node_to_xml(w); }, true},
        {"Operation", [](XmlEventWriter& w) { sample_operation_node().node_to_xml(w); }, true},
        {"OperationUtility", [](XmlEventWriter& w) { sample_utility_node().node_to_xml(w); }, true},
        {"AllElements", [](XmlEventWriter& w) { sample_all_elements_node().node_to_xml(w); }, true},
        {"SuperCategory",
         [](XmlEventWriter& w) { sample_all_elements_node().children[0].node_to_xml(w); }, true},
        {"Construction", [](XmlEventWriter& w) { sample_construction_node().node_to_xml(w); },
         true},
        {"Product", [](XmlEventWriter& w) { sample_product_node().node_to_xml(w); }, true},
        {"Stage", [](XmlEventWriter& w) { sample_stage_node().node_to_xml(w); }, true},
        {"Results", [](XmlEventWriter& w) { TreeResults().node_to_xml(w); }, true},
        {"OperationDataPoint", [](XmlEventWriter& w) { sample_data_point(2).node_to_xml(w); },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.node);
        RecordingWriter writer;
        writer.refuse_every_event = true;
        if (c.faults) {
            EXPECT_THROW(c.write(writer), Fault);
            EXPECT_EQ(writer.events.size(), 1u);
        } else {
            EXPECT_NO_THROW(c.write(writer));
            EXPECT_EQ(writer.events.size(), 6u);
        }
    }
}

// A writer over libxml2's xmlTextWriter into a memory buffer.
class LibXmlWriter : public XmlEventWriter {
  public:
    // The 0 turns compression off, so the buffer holds plain text that can be parsed straight
    // away. The document declaration has to be written before the first element.
    LibXmlWriter() : buffer_(xmlBufferCreate()), writer_(xmlNewTextWriterMemory(buffer_, 0)) {
        xmlTextWriterStartDocument(writer_, nullptr, "UTF-8", nullptr);
    }
    ~LibXmlWriter() override {
        // The text writer writes into the buffer, so it has to be freed first. After finish it is
        // null and has been freed there already; freeing it again would be a double free.
        if (writer_ != nullptr) {
            xmlFreeTextWriter(writer_);
        }
        xmlBufferFree(buffer_);
    }
    // The object owns two raw libxml2 handles. A copy would hold the same pointers, and both
    // destructors would free them.
    LibXmlWriter(const LibXmlWriter&) = delete;
    LibXmlWriter& operator=(const LibXmlWriter&) = delete;

    XmlWriteResult start_element(std::string_view name,
                                 const XmlWriterAttributes& attributes) override {
        // libxml2 needs a terminated string, which a string_view does not promise, hence the
        // temporary std::string. It lives until the end of the full expression and so outlasts the
        // call. The functions of the text writer signal an error with a negative result.
        if (xmlTextWriterStartElement(writer_, xml(std::string(name))) < 0) {
            return "cannot start element";
        }
        for (const XmlWriterAttribute& a : attributes) {
            // Attributes have to follow the start directly, while the start tag is still open;
            // text or a child element would close it. The value is passed unescaped, and libxml2
            // escapes it while writing.
            if (xmlTextWriterWriteAttribute(writer_, xml(a.name), xml(a.value)) < 0) {
                return "cannot write attribute";
            }
        }
        return std::nullopt;
    }
    XmlWriteResult characters(std::string_view text) override {
        if (xmlTextWriterWriteString(writer_, xml(std::string(text))) < 0) {
            return "cannot write text";
        }
        return std::nullopt;
    }
    XmlWriteResult end_element() override {
        // No name is needed, because the text writer keeps its own stack and closes the innermost
        // open element.
        if (xmlTextWriterEndElement(writer_) < 0) {
            return "cannot end element";
        }
        return std::nullopt;
    }

    // Ends the document and returns its text.
    std::string finish() {
        // The order matters. Ending the document closes what is still open, and freeing the writer
        // flushes pending output into the buffer, so the buffer is read only after both. The text
        // is copied out because the destructor frees the buffer. No events may be sent after this
        // call, as there is no writer left to take them.
        xmlTextWriterEndDocument(writer_);
        xmlFreeTextWriter(writer_);
        writer_ = nullptr;
        return std::string(reinterpret_cast<const char*>(xmlBufferContent(buffer_)),
                           static_cast<std::size_t>(xmlBufferLength(buffer_)));
    }

  private:
    // Only casts the pointer, so the result is valid no longer than the string passed in. The
    // calls above use it within the same expression that creates the string.
    static const xmlChar* xml(const std::string& text) {
        return reinterpret_cast<const xmlChar*>(text.c_str());
    }

    // Must stay declared before writer_. Members are initialised in the order of declaration, and
    // the constructor creates the writer from this buffer.
    xmlBufferPtr buffer_;
    xmlTextWriterPtr writer_;
};

struct Counts {
    int elements = 0;
    int attributes = 0;
};

// Visits a node with its following siblings and descends into the children of each element. Text
// nodes are in the same lists and are passed over, so the values of the result years do not count
// as elements.
void count_nodes(xmlNodePtr node, Counts& counts) {
    for (; node != nullptr; node = node->next) {
        if (node->type != XML_ELEMENT_NODE) {
            continue;
        }
        ++counts.elements;
        for (xmlAttrPtr a = node->properties; a != nullptr; a = a->next) {
            ++counts.attributes;
        }
        count_nodes(node->children, counts);
    }
}

std::string attribute_of(xmlNodePtr node, const char* name) {
    // xmlGetProp returns a newly allocated string that the caller has to free, so the text is
    // copied first. A missing attribute gives null and is returned as "", which makes it look the
    // same as an empty one here.
    xmlChar* value = xmlGetProp(node, reinterpret_cast<const xmlChar*>(name));
    std::string text = value == nullptr ? "" : reinterpret_cast<const char*>(value);
    xmlFree(value);
    return text;
}

TEST(TreeXmlExportLibXml, SampleTreeIsAWellFormedDocument) {
    LibXmlWriter writer;
    sample_root().node_to_xml(writer);
    const std::string document = writer.finish();

    // Parses the text with the network switched off. The file name is just a label for the
    // parser's messages. Without a recovery option the parser returns null for a document that is
    // not well formed, so the next check is the actual test for that.
    xmlDocPtr doc = xmlReadMemory(document.data(), static_cast<int>(document.size()), "sample.xml",
                                  nullptr, XML_PARSE_NONET);
    ASSERT_NE(doc, nullptr) << document;
    xmlNodePtr root = xmlDocGetRootElement(doc);
    Counts counts;
    count_nodes(root, counts);
    // 32 elements: eleven node elements, eight "Datamodel", two "Linkmodel"
    // and eleven "Results" blocks (every node but the root).
    EXPECT_EQ(counts.elements, 32);
    // Records: 16 + 6 + 5 + 4 + 7 + 10 + 7 + 5 + 9 + 28 + 5; node
    // attributes: utility 1, product 4, stage 1.
    EXPECT_EQ(counts.attributes, 108);
    EXPECT_STREQ(reinterpret_cast<const char*>(root->name), "Root");

    // The writer escaped what the export handed over unescaped.
    xmlNodePtr building = xmlFirstElementChild(root);
    ASSERT_NE(building, nullptr);
    xmlNodePtr datamodel = xmlFirstElementChild(building);
    ASSERT_NE(datamodel, nullptr);
    // The parser has turned the entities back into characters. If the export escaped the name as
    // well, this would read "Hall &amp; <Co>" or similar, because one layer of escaping would
    // remain.
    EXPECT_EQ(attribute_of(datamodel, "name"), "Hall & <Co> \"A\"");
    EXPECT_EQ(attribute_of(datamodel, "type"), "office");
    xmlFreeDoc(doc);
}

TEST(TreeXmlExportLibXml, ResultYearsBecomeCharacterData) {
    StageNode stage = sample_stage_node();
    // The sample stage comes with empty results. Replacing them brings in the path that the sample
    // tree does not reach: stages, indicators, years and text written through libxml2.
    stage.results = results_with_stages({"b6"});
    LibXmlWriter writer;
    stage.node_to_xml(writer);
    const std::string document = writer.finish();

    xmlDocPtr doc = xmlReadMemory(document.data(), static_cast<int>(document.size()), "stage.xml",
                                  nullptr, XML_PARSE_NONET);
    ASSERT_NE(doc, nullptr) << document;
    Counts counts;
    count_nodes(xmlDocGetRootElement(doc), counts);
    // Stage, Datamodel, Linkmodel, Results, ResultStage, 11 indicators, 3 years.
    EXPECT_EQ(counts.elements, 4 + 1 + 11 + 3);
    // In the order of the sum: the node attribute of the stage, its record, its link record, one
    // result stage, eleven indicators and three years, together 49.
    EXPECT_EQ(counts.attributes, 1 + 28 + 5 + 1 + 11 + 3);
    // Joins the text of all descendants in document order without separators, so "0.25", "4000"
    // and "NaN" run together. It would also reveal stray text between the elements. The returned
    // string is a separate allocation and is freed apart from the document.
    xmlChar* text = xmlNodeGetContent(xmlDocGetRootElement(doc));
    EXPECT_STREQ(reinterpret_cast<const char*>(text), "0.254000NaN");
    xmlFree(text);
    xmlFreeDoc(doc);
}

}  // namespace
}  // namespace verdane
