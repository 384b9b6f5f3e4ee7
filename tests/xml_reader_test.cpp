// Tests of the XML reader: start tags with their names and attributes, the end
// of a document, its errors, chunked reading and exceptions from the visitor.

#include "xml_reader.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "fault.h"
#include "test_support.h"

namespace verdane {
namespace {

using verdane::testing::TempDir;

// Writes every event as one line: "{uri}prefix:local a=1 b=2", "end" or
// "error TEXT".
class RecordingVisitor : public XmlVisitor {
  public:
    // Copies what it needs into one string, so the recorded events do not depend on the tag after
    // the call. Attributes are written by local name alone: x:ID="5" becomes " ID=5". Values are
    // not escaped, so one containing a space can look like two attributes.
    void start_element(const XmlStartTag& tag) override {
        std::string line = "{" + std::string(tag.namespace_uri) + "}" + std::string(tag.prefix) +
                           ":" + std::string(tag.local_name);
        for (const XmlAttribute& attribute : tag.attributes) {
            line += " " + attribute.local_name + "=" + attribute.value;
        }
        events.push_back(line);
    }
    void end_document() override { events.push_back("end"); }
    // Errors share the list with the other events, so comparing the whole list also shows that
    // nothing, such as "end", came after the error.
    void error(std::string_view text) override { events.push_back("error " + std::string(text)); }

    // Never cleared here, so each document needs a fresh visitor.
    std::vector<std::string> events;
};

// Every call has its own directory and visitor, so cases cannot see each other's events. A faulty
// document shows up as an "error" line in the result, while an exception from the reader passes
// through to the test.
std::vector<std::string> read_events(const std::string& document) {
    const TempDir dir;
    RecordingVisitor visitor;
    read_xml_file(dir.write("doc.xml", document), visitor);
    return visitor.events;
}

struct Case {
    const char* label;
    std::string document;
    std::vector<std::string> events;
};

// A default namespace covers elements but not attributes, hence {D} on Row. For the ISO-8859-1
// case, obeying the declaration would turn C3 A9 into two characters, so the unchanged bytes show
// that it is overridden.
TEST(XmlReaderTest, DeliversStartTagsWithNamesAndAttributesInDocumentOrder) {
    const Case cases[] = {
        {"attributes keep their order",
         "<Root><A b=\"1\" a=\"2\" c=\"3\"/><B/></Root>",
         {"{}:Root", "{}:A b=1 a=2 c=3", "{}:B", "end"}},
        {"namespace uri, prefix and local name are split; declarations are no attributes",
         "<x:Root xmlns:x=\"U\" xmlns=\"D\"><Row x:ID=\"5\" Name=\"n\"/><x:Other/></x:Root>",
         {"{U}x:Root", "{D}:Row ID=5 Name=n", "{U}x:Other", "end"}},
        {"text, comments, processing instructions and end tags give no events",
         "<?xml version=\"1.0\"?><!-- c --><R>text<?pi x?><S></S>more</R><!-- after -->",
         {"{}:R", "{}:S", "end"}},
        {"references in values are resolved",
         "<R a=\"&lt;&amp;&#233;&#x10FFFF;\" b=''/>",
         {"{}:R a=<&\xC3\xA9\xF4\x8F\xBF\xBF b=", "end"}},
        {"a declared ISO-8859-1 document is still read as UTF-8",
         "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><R Name=\"Caf\xC3\xA9\"/>",
         {"{}:R Name=Caf\xC3\xA9", "end"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(read_events(c.document), c.events);
    }
}

// Lines and columns count from 1: in <A/><B/> the second element starts after four characters, so
// the error is at 1:5. An element whose own start tag is faulty gives no event, which is why B is
// absent from the duplicate attribute case. In the amplification case each entity repeats the
// previous one many times, and the error comes before R is delivered.
TEST(XmlReaderTest, ReportsTheFirstErrorAsLineColonColumnAfterTheEventsBeforeIt) {
    const Case cases[] = {
        {"duplicate attribute on line 3",
         "<R>\n  <A/>\n  <B x=\"1\" x=\"2\"/>\n</R>",
         {"{}:R", "{}:A", "error 3:12 duplicate attribute"}},
        {"two top-level elements", "<A/><B/>", {"{}:A", "error 1:5 junk after document element"}},
        {"empty file", "", {"error 1:1 no element found"}},
        {"document cut short", "<R><A/>", {"{}:R", "{}:A", "error 1:8 no element found"}},
        {"mismatched end tag", "<R>\n<A></B></R>", {"{}:R", "{}:A", "error 2:6 mismatched tag"}},
        {"byte that is not UTF-8",
         "<R><A Name=\"\xE9\"/></R>",
         {"{}:R", "error 1:13 not well-formed (invalid token)"}},
        {"unbound prefix", "<R><x:A/></R>", {"{}:R", "error 1:4 unbound prefix"}},
        {"entity amplification stays refused",
         "<!DOCTYPE R [<!ENTITY a \"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\">"
         "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">"
         "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">"
         "<!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\">"
         "<!ENTITY e \"&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;\">]>"
         "<R a=\"&e;\"/>",
         {"error 1:384 limit on input amplification factor (from DTD and entities) breached"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(read_events(c.document), c.events);
    }
}

TEST(XmlReaderTest, ADirectoryOpensButItsReadErrorEndsTheDocument) {
    const TempDir dir;
    RecordingVisitor visitor;
    // Opening succeeds and only the read fails, so the system's text arrives through error() and
    // not as a Fault. Nothing has been parsed yet, hence 1:1.
    read_xml_file(dir.path().string(), visitor);
    EXPECT_EQ(visitor.events, (std::vector<std::string>{"error 1:1 Is a directory"}));
}

TEST(XmlReaderTest, ReadsAnAttributeValueOfManyChunksWhole) {
    // A token held back by expat is scanned again on every feed; this value
    // spans a thousand chunks.
    const std::string value(8 << 20, 'v');
    // The value is 8,388,608 bytes, or 1,024 chunks of 8192. Scanning it from its start on every
    // chunk would touch over 4 GB, which would show as a slow test, since no time is checked. ID
    // and Next prove that parsing carries on correctly after the value.
    EXPECT_EQ(
        read_events("<R><Row Name=\"" + value + "\" ID=\"7\"/>\n<Next/></R>"),
        (std::vector<std::string>{"{}:R", "{}:Row Name=" + value + " ID=7", "{}:Next", "end"}));
}

TEST(XmlReaderTest, ReadsADocumentLargerThanOneChunkWithARowAcrossTheBoundary) {
    // Written out here and not taken from the reader, so the checks below hold for this number
    // only. If the reader's chunk size changes, this has to follow.
    const size_t chunk = 8192;
    std::string document = "<Rows>\n";
    std::vector<std::string> expected = {"{}:Rows"};
    bool straddles = false;
    for (int i = 0; i < 600; ++i) {
        const std::string id = std::to_string(i);
        // The padding runs from 0 to 16 characters, so rows vary from 21 to 39 bytes and do not
        // line up with the chunk size.
        const std::string row =
            "<Row ID=\"" + id + "\" Pad=\"" + std::string(i % 17, 'p') + "\"/>\n";
        // Must run before the row is appended, while document.size() is still the row's start. A
        // row ending exactly on the boundary does not count.
        straddles = straddles || (document.size() < chunk && document.size() + row.size() > chunk);
        document += row;
        expected.push_back("{}:Row ID=" + id + " Pad=" + std::string(i % 17, 'p'));
    }
    document += "</Rows>\n";
    expected.push_back("end");
    // Without a row across the boundary the comparison below would prove little, so the test stops
    // here.
    ASSERT_TRUE(straddles);
    // The document comes to 18,475 bytes against 16,384, so it reaches into a third chunk.
    ASSERT_GT(document.size(), 2 * chunk);
    EXPECT_EQ(read_events(document), expected);
}

// A type of its own lets the test tell the visitor's exception from any other runtime_error,
// including one the reader might wrap it in.
struct VisitorFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Throws from its second start tag.
class ThrowingVisitor : public RecordingVisitor {
  public:
    // Records first, so the tag that triggers the throw is in the list. The test for exactly 2
    // means a further call would add a third event without throwing, and the comparison in the
    // test would reveal it.
    void start_element(const XmlStartTag& tag) override {
        RecordingVisitor::start_element(tag);
        if (events.size() == 2) {
            throw VisitorFailure("stop here");
        }
    }
};

TEST(XmlReaderTest, AnExceptionFromTheVisitorStopsTheParseAndPropagates) {
    const TempDir dir;
    const std::string path = dir.write("doc.xml", "<R><A/><B/><C/></R>");
    ThrowingVisitor visitor;
    EXPECT_THROW(read_xml_file(path, visitor), VisitorFailure);
    EXPECT_EQ(visitor.events, (std::vector<std::string>{"{}:R", "{}:A"}));
}

TEST(XmlReaderTest, AFileThatCannotBeOpenedIsAFaultNamingThePathAndTheSystemError) {
    const TempDir dir;
    const std::string path = (dir.path() / "missing.xml").string();
    RecordingVisitor visitor;
    ::testing::internal::CaptureStderr();
    // Caught by hand because the message is compared too; ADD_FAILURE is reached only if nothing
    // was thrown.
    try {
        read_xml_file(path, visitor);
        ADD_FAILURE() << "no fault";
    } catch (const Fault& fault) {
        EXPECT_EQ(std::string(fault.what()),
                  "cannot open XML file " + path + ": No such file or directory");
    }
    ::testing::internal::GetCapturedStderr();
    // A failed open reaches the caller as the exception alone, with no error event beside it.
    EXPECT_TRUE(visitor.events.empty());
}

}  // namespace
}  // namespace verdane
