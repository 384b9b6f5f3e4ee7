// Tests of the library entry: the C functions and their argument errors, the
// worker that turns a fault into the empty result, the driver's reading steps
// and the output file.

#include "lib.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "fault.h"
#include "log.h"
#include "small_project.h"
#include "test_support.h"
#include "verdane.h"

namespace verdane {
namespace {

using verdane::testing::MINIMAL_PROJECT_XML;
using verdane::testing::MINIMAL_TAVRO_XML;
using verdane::testing::read_file;
using verdane::testing::TempDir;

// The beginning of every document of a store with buildings.
const std::string DOCUMENT_START =
    "{\"node_type\":\"Root\",\"children\":[{\"node_type\":\"Building\"";

// Checks the beginning and the last byte, not the JSON in between. The prefix comparison has to
// come first: it fails for an empty text, and back() must not be called on one.
bool is_document(const std::string& text) {
    return text.compare(0, DOCUMENT_START.size(), DOCUMENT_START) == 0 && text.back() == '}';
}

// Calls the C entry with `libraries` and returns its result as a text ("<null>"
// for the null pointer) together with what it wrote on standard error and the
// errno value it left.
struct EntryOutcome {
    // "<null>" keeps a refused argument apart from the empty text, which stands for a run that
    // faulted.
    std::string result;
    std::string stderr_text;
    int error;
};

EntryOutcome call_entry(const char* project, const char* const* libraries, size_t length) {
    ::testing::internal::CaptureStderr();
    // Cleared first because a successful call need not reset errno; a value left by earlier code
    // could otherwise pass for one set by the entry.
    errno = 0;
    char* result = process_xml_file_to_json(project, libraries, length);
    // Read straight after the call, before the string copies and the reading of the captured
    // output can change errno.
    const int error = errno;
    // The result is copied into the outcome here, so the C string can be released below and the
    // caller has nothing to free.
    EntryOutcome outcome{result == nullptr ? "<null>" : std::string(result),
                         ::testing::internal::GetCapturedStderr(), error};
    if (result != nullptr) {
        free_string(result);
    }
    return outcome;
}

TEST(LibTest, AnUndecodableProjectPathGivesNullAndTwoLinesWithoutReadingTheLibraries) {
    // Both entries would be errors of their own. Since the expected output names input_xml_path
    // alone, the project path must be decoded before the libraries are looked at.
    const char* bad_libraries[] = {"lib\xFF.xml", nullptr};
    struct Case {
        const char* label;
        const char* const* libraries;
        size_t length;
    };
    const Case cases[] = {
        {"no libraries", nullptr, 0},
        {"libraries that are invalid themselves", bad_libraries, 2},
        {"a null array with a length", nullptr, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // 0xC3 opens a two-byte UTF-8 sequence, but "(" cannot continue it. The bad sequence is
        // therefore one byte long and starts at index 4, right after "proj".
        const EntryOutcome outcome = call_entry("proj\xC3(.xml", c.libraries, c.length);
        EXPECT_EQ(outcome.result, "<null>");
        EXPECT_EQ(outcome.error, EINVAL);
        EXPECT_EQ(outcome.stderr_text,
                  "Error: invalid utf-8 sequence of 1 bytes from index 4\n"
                  "Error: Error parsing input_xml_path\n");
    }
}

TEST(LibTest, ArgumentsThatCannotBeReadGiveNullAndTwoLinesNamingTheArgument) {
    const TempDir dir;
    const std::string project = dir.write("project.xml", MINIMAL_PROJECT_XML);
    const std::string library = dir.write("tavro.xml", MINIMAL_TAVRO_XML);
    // The first entry is good in both arrays, so the error has to come from looking at the second
    // one as well.
    const char* null_entry[] = {library.c_str(), nullptr};
    // These are the first two bytes of a three-byte sequence. The text ends before the third,
    // which is reported as incomplete and not as invalid.
    const char* undecodable_entry[] = {library.c_str(), "\xE2\x82"};
    struct Case {
        const char* label;
        const char* project;
        const char* const* libraries;
        size_t length;
        std::string stderr_text;
    };
    // The files named by the good paths exist, so an argument is the sole cause of each error. A
    // null array counts as one here because its length is not 0.
    const Case cases[] = {
        {"null project path", nullptr, nullptr, 0,
         "Error: null pointer\nError: Error parsing input_xml_path\n"},
        {"null array with a length", project.c_str(), nullptr, 1,
         "Error: null pointer\nError: Error parsing library_xml_paths\n"},
        {"null entry", project.c_str(), null_entry, 2,
         "Error: null pointer\nError: Error parsing library_xml_paths\n"},
        {"undecodable library path", project.c_str(), undecodable_entry, 2,
         "Error: incomplete utf-8 byte sequence from index 0\n"
         "Error: Error parsing library_xml_paths\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const EntryOutcome outcome = call_entry(c.project, c.libraries, c.length);
        EXPECT_EQ(outcome.result, "<null>");
        EXPECT_EQ(outcome.error, EINVAL);
        EXPECT_EQ(outcome.stderr_text, c.stderr_text);
    }
}

TEST(LibTest, AValidStoreRunsWithoutAnyReport) {
    const TempDir dir;
    const std::string project = dir.write("project.xml", MINIMAL_PROJECT_XML);
    const std::string library = dir.write("tavro.xml", MINIMAL_TAVRO_XML);
    const char* libraries[] = {library.c_str()};
    // The library contents satisfy the store check, so this is the plain success path: a document
    // as the result and nothing on standard error.
    const EntryOutcome outcome = call_entry(project.c_str(), libraries, 1);
    EXPECT_TRUE(is_document(outcome.result)) << outcome.result;
    EXPECT_EQ(outcome.stderr_text, "");
}

TEST(LibTest, AFaultOnTheWorkerGivesTheEmptyResultAndTheHostGoesOn) {
    const TempDir dir;
    // Without the reference library the store check fails; a length of 0
    // leaves the null array unread.
    const std::string project = dir.write("project.xml", MINIMAL_PROJECT_XML);
    // The second call shows that a faulted run leaves the process able to start another, which
    // then reports in the same way.
    for (int call = 0; call < 2; ++call) {
        SCOPED_TRACE(call);
        const EntryOutcome outcome = call_entry(project.c_str(), nullptr, 0);
        // The arguments were readable, so the result is an empty string and not the null pointer.
        EXPECT_EQ(outcome.result, "");
        // The prefix stops at the colon before the line number, so the test does not depend on
        // where in the file the check stands.
        const std::string report = "thread '<unnamed>' faulted at src/parser.cpp:";
        ASSERT_EQ(outcome.stderr_text.substr(0, report.size()), report) << outcome.stderr_text;
        EXPECT_NE(outcome.stderr_text.find(": Missing TAVRO\n"), std::string::npos);
    }
}

// A host's logger that refuses every record by throwing something that is no
// fault.
class RefusingLogger : public Logger {
  public:
    explicit RefusingLogger(bool throws_an_exception) : throws_an_exception_(throws_an_exception) {}
    void log(const LogRecord&) override {
        if (throws_an_exception_) {
            throw std::runtime_error("the logger refused");
        }
        // An int does not derive from std::exception, so a handler for that type would let it
        // pass; a catch-all is needed to stop it on the worker.
        throw 42;
    }

  private:
    bool throws_an_exception_;
};

TEST(LibTest, AnExceptionThatIsNoFaultIsReportedOnTheWorkerAndGivesTheEmptyResult) {
    const TempDir dir;
    const std::string project = dir.write("project.xml", MINIMAL_PROJECT_XML);
    const std::string library = dir.write("tavro.xml", MINIMAL_TAVRO_XML);
    const char* libraries[] = {library.c_str()};
    struct Case {
        bool throws_an_exception;
        std::string report;
    };
    // The runtime_error brings its own message. The int has none, so a fixed text takes its place.
    const Case cases[] = {{true, ": the logger refused\n"}, {false, ": unknown exception\n"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.report);
        // Every file read is logged at info level, on the worker.
        RefusingLogger logger(c.throws_an_exception);
        // The logger lives for one round of the loop, while the facade holds a plain pointer to
        // it. It has to be taken out again before the round ends, and before the assertions, which
        // may leave the test early.
        set_logger(&logger);
        set_max_level(LogLevelFilter::Info);
        const EntryOutcome outcome = call_entry(project.c_str(), libraries, 1);
        set_max_level(LogLevelFilter::Off);
        set_logger(nullptr);
        EXPECT_EQ(outcome.result, "");
        // The report names lib.cpp and not the place of the throw, because such an exception is
        // reported where the worker catches it.
        const std::string start = "thread '<unnamed>' faulted at src/lib.cpp:";
        ASSERT_EQ(outcome.stderr_text.substr(0, start.size()), start) << outcome.stderr_text;
        const size_t line_end = outcome.stderr_text.find('\n');
        ASSERT_NE(line_end, std::string::npos);
        const std::string first_line = outcome.stderr_text.substr(0, line_end + 1);
        // Compares the end of the line, since a varying line number stands before it. The
        // subtraction cannot wrap: the assertion on the prefix guarantees at least 42 characters,
        // and the longer report has 21.
        EXPECT_EQ(first_line.substr(first_line.size() - c.report.size()), c.report);
    }
}

TEST(LibTest, TwoCallsAtOnceEachGetTheirOwnResult) {
    const TempDir dir;
    const std::string project = dir.write("project.xml", MINIMAL_PROJECT_XML);
    const std::string library = dir.write("tavro.xml", MINIMAL_TAVRO_XML);
    const std::string missing = (dir.path() / "missing.xml").string();
    const char* libraries[] = {library.c_str()};
    // Each thread writes its own element, so no lock is needed, and the joins make both writes
    // visible to this thread.
    char* results[2] = {nullptr, nullptr};
    ::testing::internal::CaptureStderr();
    // The threads call the C entry directly and not through call_entry, which starts a capture of
    // standard error on each call; one capture has to span both threads.
    std::thread good([&] { results[0] = process_xml_file_to_json(project.c_str(), libraries, 1); });
    std::thread bad([&] { results[1] = process_xml_file_to_json(missing.c_str(), libraries, 1); });
    // Both threads are joined before the captured text is fetched and before an assertion can
    // return, since destroying a thread that is still joinable ends the program.
    good.join();
    bad.join();
    const std::string stderr_text = ::testing::internal::GetCapturedStderr();
    ASSERT_NE(results[0], nullptr);
    ASSERT_NE(results[1], nullptr);
    EXPECT_TRUE(is_document(results[0])) << results[0];
    EXPECT_STREQ(results[1], "");
    free_string(results[0]);
    free_string(results[1]);
    // Only the call with the missing file faulted.
    EXPECT_NE(stderr_text.find("cannot open XML file " + missing), std::string::npos);
    // Equal first and last positions mean that the word occurs no more than once, so the good call
    // added no report of its own.
    EXPECT_EQ(stderr_text.find("faulted"), stderr_text.rfind("faulted")) << stderr_text;
}

TEST(LibTest, ProcessReadsTheProjectThenEachLibraryAndChecksTheStore) {
    const TempDir dir;
    const std::string project = dir.write("project.xml", MINIMAL_PROJECT_XML);
    const std::string library = dir.write("tavro.xml", MINIMAL_TAVRO_XML);
    const std::string missing = (dir.path() / "missing.xml").string();
    // process is called without the C entry around it, so a fault reaches the test as an exception
    // instead of an empty result.
    EXPECT_TRUE(is_document(process(project, {library}, "")));
    // The reference database as project and the project as library pass too:
    // the check does not care which file a setting came from.
    EXPECT_TRUE(is_document(process(library, {project}, "")));
    ::testing::internal::CaptureStderr();
    EXPECT_THROW(process(project, {}, ""), Fault);
    // The first library is good and completes the store, so the throw shows that the list is read
    // on to the missing file.
    EXPECT_THROW(process(project, {library, missing}, ""), Fault);
    // A store that passes the check but holds no building.
    EXPECT_THROW(
        process(dir.write("nobuilding.xml", "<Database PrimaryDatabaseUID=\"5\"/>"), {library}, ""),
        Fault);
    // The kind of failure that process throws comes back from safe_process as the empty text.
    EXPECT_EQ(safe_process(missing, {}, ""), "");
    const std::string stderr_text = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(stderr_text.find("Missing TAVRO"), std::string::npos);
    // The search begins at the quote that closes the thread name, so the name is left open here,
    // unlike in the tests that go through the worker.
    EXPECT_NE(stderr_text.find("' faulted at src/xml_reader.cpp:"), std::string::npos);
    EXPECT_NE(stderr_text.find("cannot open XML file " + missing), std::string::npos);
    // This fault was raised by a direct call whose exception the test caught, so the report is
    // written even when a caller handles the fault.
    EXPECT_NE(stderr_text.find("no building in the record store"), std::string::npos);
}

TEST(LibTest, WritesThePayloadExactlyAndTruncatesAnEarlierFile) {
    const TempDir dir;
    const std::string path = (dir.path() / "out.json").string();
    std::string large;
    for (int i = 0; large.size() < 100000; ++i) {
        // Each piece holds quotes, a two-byte character and a backslash followed by "n". All of it
        // must reach the file byte for byte, with no escaping or conversion.
        large += "{\"year\":" + std::to_string(i) + ",\"value\":\"\xC3\xA9\\n\"}";
    }
    struct Case {
        const char* label;
        std::string payload;
    };
    // Each case overwrites the file of the one before, so shorter payloads
    // after longer ones show the truncation.
    const Case cases[] = {
        {"far beyond one buffer", large},
        {"exactly one buffer", large.substr(0, 8192)},
        {"one byte past a buffer", large.substr(0, 8193)},
        {"short", "{}"},
        {"empty", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        write_payload_to_file(c.payload, path);
        EXPECT_EQ(read_file(path), c.payload);
    }
}

TEST(LibTest, ANewOutputFileGetsReadAndWriteForEveryoneLessTheMask) {
    const TempDir dir;
    const std::string path = (dir.path() / "out.json").string();
    // The mask belongs to the whole process, so it is put back straight after the write and before
    // the assertions.
    const mode_t previous = umask(027);
    write_payload_to_file("{}", path);
    umask(previous);
    struct stat info {};
    ASSERT_EQ(stat(path.c_str(), &info), 0);
    // The 0777 drops the file type bits that st_mode also carries. A creation mode of 0666 less
    // the mask 027 leaves 0640: the group loses write and others lose everything.
    EXPECT_EQ(info.st_mode & 0777, 0640u);
}

TEST(LibTest, AnOutputFileThatCannotBeCreatedIsAFaultWithTheSystemError) {
    const TempDir dir;
    // The directory "missing" is not created, and opening a file for writing does not create its
    // parents, so the system error is the one for a path that does not exist.
    const std::string path = (dir.path() / "missing" / "out.json").string();
    ::testing::internal::CaptureStderr();
    try {
        write_payload_to_file("{}", path);
        // Records the failure without leaving the test, so the capture of standard error is still
        // ended below.
        ADD_FAILURE() << "no fault";
    } catch (const Fault& fault) {
        EXPECT_EQ(std::string(fault.what()),
                  "cannot create output file " + path + ": No such file or directory");
    }
    ::testing::internal::GetCapturedStderr();
}

}  // namespace
}  // namespace verdane
