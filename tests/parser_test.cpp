// Tests of the record store's reading: database ids, rows at any depth, the
// reader's log records, malformed documents, replaced rows and the store check.

#include "parser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fault.h"
#include "log.h"
#include "test_support.h"

namespace verdane {
namespace {

using verdane::testing::TempDir;

const char* level_name(LogLevel level) {
    switch (level) {
        case LogLevel::Error:
            return "error";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Info:
            return "info";
        case LogLevel::Debug:
            return "debug";
    }
    return "?";
}

class RecordingLogger : public Logger {
  public:
    void log(const LogRecord& record) override {
        records.push_back(std::string(level_name(record.level)) + " " + std::string(record.target) +
                          " " + std::string(record.message));
    }
    std::vector<std::string> records;
};

// The settings in visiting order as "database:row=value"; every key must be
// its record's combined id.
std::vector<std::string> setting_rows(const Parser& parser) {
    std::vector<std::string> rows;
    for (const auto& entry : parser.settings) {
        EXPECT_EQ(entry.key, entry.value.link.combined_id);
        rows.push_back(entry.value.link.to_string() + "=" + entry.value.value);
    }
    return rows;
}

// Runs `action`, which must fault with exactly `message` (also reported on
// standard error).
template <class Action>
void expect_fault(Action&& action, const std::string& message) {
    ::testing::internal::CaptureStderr();
    try {
        action();
        ADD_FAILURE() << "no fault; expected: " << message;
    } catch (const Fault& fault) {
        EXPECT_EQ(std::string(fault.what()), message);
    } catch (...) {
        ADD_FAILURE() << "an exception other than a fault";
    }
    const std::string report = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(report.find(message), std::string::npos) << report;
}

const std::string NO_DBID_FAULT =
    "a \"Settings\" row stands where no database id is in force (no \"Database\" element with "
    "a \"PrimaryDatabaseUID\" before it)";

class ParserTest : public ::testing::Test {
  protected:
    void TearDown() override {
        set_logger(nullptr);
        set_max_level(LogLevelFilter::Off);
    }

    void listen(LogLevelFilter level) {
        set_logger(&logger);
        set_max_level(level);
    }

    TempDir dir;
    RecordingLogger logger;
};

TEST_F(ParserTest, StoresEveryRowUnderTheDatabaseIdInForceWhereItStands) {
    const std::string path = dir.write("project.xml",
                                       "<Root xmlns:t=\"urn:t\">\n"
                                       "<Database PrimaryDatabaseUID=\"5\"/>\n"
                                       "<Settings ID=\"1\" Name=\"a\" Value=\"five-1\"/>\n"
                                       "<Database PrimaryDatabaseUID=\"+9\"/>\n"
                                       "<t:Settings ID=\"1\" Name=\"b\" Value=\"nine-1\"/>\n"
                                       "<Buildings ID=\"3\" Name=\"House\">\n"
                                       "  <Settings ID=\"2\" Value=\"nested\"/>\n"
                                       "</Buildings>\n"
                                       "</Root>\n");
    Parser parser;
    parser.parse_file(path, true);
    EXPECT_EQ(parser.primary_db_id, 9u);
    EXPECT_EQ(parser.tavro_db_id, TAVRO_DB_ID);
    EXPECT_EQ(setting_rows(parser),
              (std::vector<std::string>{"5:1=five-1", "9:1=nine-1", "9:2=nested"}));
    ASSERT_EQ(parser.buildings.size(), 1u);
    const Building* house = parser.buildings.find(Link(9, 3).combined_id);
    ASSERT_NE(house, nullptr);
    EXPECT_EQ(house->name, "House");
}

TEST_F(ParserTest, DatabaseIdRulesDecideWhereTheReadingFaults) {
    struct DbCase {
        const char* label;
        std::string document;
        bool primary;
        std::string fault;  // empty: the file reads without fault
    };
    const DbCase cases[] = {
        {"row before any Database",
         "<R><Settings ID=\"1\"/><Database PrimaryDatabaseUID=\"5\"/></R>", true, NO_DBID_FAULT},
        {"row after a Database without the id",
         "<R><Database PrimaryDatabaseUID=\"5\"/><Database Name=\"x\"/><Settings ID=\"1\"/></R>",
         false, NO_DBID_FAULT},
        {"project ends with a Database without the id",
         "<R><Database PrimaryDatabaseUID=\"5\"/><Settings ID=\"1\"/><Database/></R>", true,
         "the project file {path} ends without a database id in force (no \"Database\" element "
         "with a \"PrimaryDatabaseUID\")"},
        {"library ends with a Database without the id",
         "<R><Database PrimaryDatabaseUID=\"5\"/><Settings ID=\"1\"/><Database/></R>", false, ""},
        {"id with a leading blank", "<R><Database PrimaryDatabaseUID=\" 5\"/></R>", false,
         "cannot parse \" 5\" as u32 (attribute PrimaryDatabaseUID of Database)"},
        {"project with a syntax error before its first Database",
         "<R><Settings ID=\"1\"</R><Database PrimaryDatabaseUID=\"5\"/>", true,
         "the project file {path} ends without a database id in force (no \"Database\" element "
         "with a \"PrimaryDatabaseUID\")"},
        {"library with a syntax error before its first Database",
         "<R><Settings ID=\"1\"</R><Database PrimaryDatabaseUID=\"5\"/>", false, ""},
    };
    for (const DbCase& c : cases) {
        SCOPED_TRACE(c.label);
        const std::string path = dir.write("file.xml", c.document);
        Parser parser;
        if (c.fault.empty()) {
            parser.parse_file(path, c.primary);
            EXPECT_EQ(parser.primary_db_id, 0u);
            continue;
        }
        std::string message = c.fault;
        if (const size_t at = message.find("{path}"); at != std::string::npos) {
            message.replace(at, 6, path);
        }
        expect_fault([&] { parser.parse_file(path, c.primary); }, message);
    }
}

TEST_F(ParserTest, ADatabaseIdOfZeroReadsButFailsTheCheck) {
    const std::string path =
        dir.write("project.xml",
                  "<R><Database PrimaryDatabaseUID=\"0\"/>"
                  "<Settings ID=\"1\" Name=\"UID\" Value=\"3735928559\"/></R>");
    Parser parser;
    parser.parse_file(path, true);
    EXPECT_EQ(setting_rows(parser), (std::vector<std::string>{"0:1=3735928559"}));
    expect_fault([&] { parser.assert_store(); }, "Missing primary_db_id");
}

TEST_F(ParserTest, WritesItsLogRecordsWithTheirLevelsAndTargets) {
    struct LogCase {
        const char* label;
        std::string document;
        std::vector<std::string> records;  // after the "File: " record
    };
    const LogCase cases[] = {
        {"attributes of Database before its id are skipped, those after are not looked at",
         "<Database xmlns:p=\"urn:p\" Name=\"TAVRO\" PrimaryDatabaseUID=\"5\" Version=\"2\" "
         "p:PrimaryDatabaseUID=\"x\"/>",
         {"debug verdane::parser Skipping: Name = \"TAVRO\""}},
        {"every attribute of a Database without the id is skipped",
         "<Database Name=\"n\" Version=\"2\"/>",
         {"debug verdane::parser Skipping: Name = \"n\"",
          "debug verdane::parser Skipping: Version = \"2\""}},
        {"a wrapper element is skipped once, its end tag is ignored",
         "<Root><Database PrimaryDatabaseUID=\"5\"/><Settings ID=\"1\"/></Root>",
         {"warning verdane::parser Skipping Xml element: Root"}},
        {"qualified names show the namespace and the prefix",
         "<x:Other xmlns:x=\"U\"><Database PrimaryDatabaseUID=\"5\"/><Inner xmlns=\"D\"/>"
         "<x:Settings ID=\"1\"/></x:Other>",
         {"warning verdane::parser Skipping Xml element: {U}x:Other",
          "warning verdane::parser Skipping Xml element: {D}Inner"}},
        {"a malformed document is logged once",
         "<R>\n<Database PrimaryDatabaseUID=\"5\"/>\n<Settings ID=\"1\"/>\n<Settings ID=2/>\n</R>",
         {"warning verdane::parser Skipping Xml element: R",
          "error verdane::parser Error: 4:14 not well-formed (invalid token)"}},
    };
    for (const LogCase& c : cases) {
        SCOPED_TRACE(c.label);
        const std::string path = dir.write("library.xml", c.document);
        logger.records.clear();
        listen(LogLevelFilter::Debug);
        Parser parser;
        parser.parse_file(path, false);
        std::vector<std::string> expected = {"info verdane::parser File: " + path};
        expected.insert(expected.end(), c.records.begin(), c.records.end());
        EXPECT_EQ(logger.records, expected);
    }
}

TEST_F(ParserTest, LogRecordsReachTheLoggerOnlyUpToItsLevel) {
    const std::string path = dir.write("library.xml",
                                       "<Root><Database Name=\"n\" PrimaryDatabaseUID=\"5\"/>"
                                       "<Settings ID=\"1\"/><Broken</Root>");
    struct LevelCase {
        LogLevelFilter level;
        size_t records;
    };
    // File (info), Skipping: Name (debug), Skipping Xml element (warning), Error (error).
    const LevelCase cases[] = {
        {LogLevelFilter::Off, 0},  {LogLevelFilter::Error, 1}, {LogLevelFilter::Warning, 2},
        {LogLevelFilter::Info, 3}, {LogLevelFilter::Debug, 4},
    };
    for (const LevelCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.level));
        logger.records.clear();
        listen(c.level);
        Parser parser;
        parser.parse_file(path, true);
        EXPECT_EQ(logger.records.size(), c.records);
        EXPECT_EQ(setting_rows(parser), (std::vector<std::string>{"5:1="}));
    }
}

TEST_F(ParserTest, ASyntaxErrorKeepsTheRowsBeforeItAndTheNextFileIsRead) {
    std::string document = "<R>\n<Database PrimaryDatabaseUID=\"5\"/>\n";
    std::vector<std::string> expected;
    for (int i = 1; i <= 10; ++i) {
        document += "<Settings ID=\"" + std::to_string(i) + "\" Value=\"v\"/>\n";
        expected.push_back("5:" + std::to_string(i) + "=v");
    }
    document += "</Buildings>\n<Settings ID=\"11\"/>\n</R>\n";
    const std::string project = dir.write("project.xml", document);
    const std::string library =
        dir.write("library.xml",
                  "<Database PrimaryDatabaseUID=\"7\"><Settings ID=\"1\" Value=\"w\"/></Database>");
    listen(LogLevelFilter::Error);
    Parser parser;
    parser.parse_file(project, true);
    parser.parse_file(library, false);
    expected.push_back("7:1=w");
    EXPECT_EQ(setting_rows(parser), expected);
    EXPECT_EQ(parser.primary_db_id, 5u);
    EXPECT_EQ(logger.records,
              (std::vector<std::string>{"error verdane::parser Error: 13:3 mismatched tag"}));
}

TEST_F(ParserTest, ALaterFileReplacesARowAndTheRowKeepsItsPlace) {
    const std::string project = dir.write("project.xml",
                                          "<Database PrimaryDatabaseUID=\"5\">"
                                          "<Settings ID=\"1\" Value=\"project\"/>"
                                          "<Settings ID=\"2\" Value=\"project\"/>"
                                          "<Settings Value=\"first without id\"/>"
                                          "<Settings Value=\"second without id\"/>"
                                          "</Database>");
    const std::string library = dir.write("library.xml",
                                          "<Database PrimaryDatabaseUID=\"5\">"
                                          "<Settings ID=\"1\" Value=\"library\"/>"
                                          "</Database>");
    Parser parser;
    parser.parse_file(project, true);
    parser.parse_file(library, false);
    EXPECT_EQ(setting_rows(parser),
              (std::vector<std::string>{"5:1=library", "5:2=project", "5:0=second without id"}));
}

TEST_F(ParserTest, AFileThatCannotBeOpenedFaultsAfterItsFileRecord) {
    const std::string path = (dir.path() / "missing.xml").string();
    listen(LogLevelFilter::Info);
    Parser parser;
    expect_fault([&] { parser.parse_file(path, true); },
                 "cannot open XML file " + path + ": No such file or directory");
    EXPECT_EQ(logger.records, (std::vector<std::string>{"info verdane::parser File: " + path}));
}

TEST_F(ParserTest, AFileThatOpensButCannotBeReadEndsLikeAMalformedDocument) {
    // A directory opens for reading; its first read fails.
    const std::string path = dir.path().string();
    listen(LogLevelFilter::Error);
    Parser parser;
    parser.parse_file(path, false);
    EXPECT_EQ(logger.records,
              (std::vector<std::string>{"error verdane::parser Error: 1:1 Is a directory"}));
    expect_fault([&] { parser.parse_file(path, true); },
                 "the project file " + path +
                     " ends without a database id in force (no \"Database\" element with a "
                     "\"PrimaryDatabaseUID\")");
}

TEST_F(ParserTest, TheStoreCheckNeedsATavroUidAndConvertsEveryUid) {
    struct CheckCase {
        const char* label;
        std::string settings;
        std::string fault;  // empty: the check passes
    };
    const CheckCase cases[] = {
        {"TAVRO and another database",
         "<Settings ID=\"1\" Name=\"UID\" Value=\"3735928559\"/>"
         "<Settings ID=\"2\" Name=\"UID\" Value=\"17\"/>",
         ""},
        {"a bad UID after the match",
         "<Settings ID=\"1\" Name=\"UID\" Value=\"3735928559\"/>"
         "<Settings ID=\"2\" Name=\"UID\" Value=\"x\"/>",
         "the \"UID\" setting 5:2 holds \"x\", which is not a u32"},
        {"a bad UID before the match",
         "<Settings ID=\"1\" Name=\"UID\" Value=\"-1\"/>"
         "<Settings ID=\"2\" Name=\"UID\" Value=\"3735928559\"/>",
         "the \"UID\" setting 5:1 holds \"-1\", which is not a u32"},
        {"names are matched exactly",
         "<Settings ID=\"1\" Name=\"uid\" Value=\"3735928559\"/>"
         "<Settings ID=\"2\" Name=\"UID \" Value=\"3735928559\"/>"
         "<Settings ID=\"3\" Name=\"Other\" Value=\"x\"/>",
         "Missing TAVRO"},
        {"no settings at all", "", "Missing TAVRO"},
    };
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.label);
        const std::string path = dir.write(
            "project.xml", "<Database PrimaryDatabaseUID=\"5\">" + c.settings + "</Database>");
        Parser parser;
        parser.parse_file(path, true);
        if (c.fault.empty()) {
            parser.assert_store();
        } else {
            expect_fault([&] { parser.assert_store(); }, c.fault);
        }
    }
}

}  // namespace
}  // namespace verdane
