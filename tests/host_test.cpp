// Tests of the example host `verdane` through a shell pipe: its standard
// output holds the document alone, whatever the reader prints meanwhile.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "small_project.h"
#include "test_support.h"
#include "verdane.h"

namespace verdane {
namespace {

using verdane::testing::read_file;
using verdane::testing::TempDir;

// The smallest store with an attribute that the reader does not know.
std::string project_with_unknown_attribute() {
    std::string project = verdane::testing::MINIMAL_PROJECT_XML;
    const std::string building = "<Buildings ID=\"1\" OperationID=\"1\"";
    // The attribute lands right behind the OperationID value, still inside the start tag, so the
    // store stays well-formed. The search text has to occur in MINIMAL_PROJECT_XML character for
    // character, or the offset means nothing.
    project.insert(project.find(building) + building.size(), " Colour=\"red\"");
    return project;
}

// What a shell command prints on standard output, and its exit status.
struct CommandOutcome {
    std::string stdout_text;
    // What pclose returns: a wait status, where 0 stands for a normal exit with code 0. It is -1
    // when the pipe could not be opened.
    int status;
};

CommandOutcome run(const std::string& command) {
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        ADD_FAILURE() << "cannot run " << command;
        return {"", -1};
    }
    std::string output;
    char buffer[4096];
    size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) {
        output.append(buffer, got);
    }
    // The loop above has read to the end of the output by now; closing the pipe earlier would cut
    // off a command that is still writing.
    return {output, pclose(pipe)};
}

// Makes the library call inside the test process to get the text that the host has to print. The
// capture only keeps the reader's notes out of the test's own output. A null result is reported
// and becomes an empty text, on which the caller's assertion stops.
std::string library_result(const std::string& project, const std::string& library) {
    const char* libraries[] = {library.c_str()};
    ::testing::internal::CaptureStdout();
    char* result = process_xml_file_to_json(project.c_str(), libraries, 1);
    ::testing::internal::GetCapturedStdout();
    EXPECT_NE(result, nullptr);
    std::string text = result != nullptr ? result : "";
    free_string(result);
    return text;
}

TEST(HostTest, StandardOutputThroughAPipeIsTheDocumentAloneAndTheNotesGoToStandardError) {
    const TempDir dir;
    const std::string project = dir.write("project.xml", project_with_unknown_attribute());
    const std::string library = dir.write("tavro.xml", verdane::testing::MINIMAL_TAVRO_XML);
    const std::string errors = (dir.path() / "stderr.txt").string();
    const std::string host = std::string(VERDANE_HOST) + " " + project + " " + library;

    const CommandOutcome outcome = run(host + " 2>" + errors);
    EXPECT_EQ(outcome.status, 0);
    const std::string document = library_result(project, library);
    ASSERT_FALSE(document.empty());
    EXPECT_EQ(outcome.stdout_text, document + "\n");
    EXPECT_EQ(read_file(errors), "Skipping: Colour = \"red\"\n");

    // A JSON reader at the other end of the pipe takes it as one document.
    const CommandOutcome parsed = run(host +
                                      " 2>/dev/null | python3 -c 'import json, sys; "
                                      "print(len(json.load(sys.stdin)[\"children\"]))'");
    // A pipeline's status is that of its last command, here python3, and json.load fails on any
    // extra text around the document. The 1 counts the root's children.
    EXPECT_EQ(parsed.status, 0);
    EXPECT_EQ(parsed.stdout_text, "1\n");
}

TEST(HostTest, ACallWithoutResultLeavesStandardOutputEmptyAndNamesTheCause) {
    const TempDir dir;
    const std::string library = dir.write("tavro.xml", verdane::testing::MINIMAL_TAVRO_XML);
    const std::string errors = (dir.path() / "stderr.txt").string();
    struct Case {
        const char* label;
        std::string project;
        std::string message;
    };
    // The project text enters the command unquoted, so the shell itself runs the printf; it yields
    // the byte 0xFF, which never occurs in UTF-8.
    const Case cases[] = {
        {"a path that is not UTF-8", "$(printf 'p\\377.xml')",
         "verdane: a path is not valid UTF-8 (see the lines above)\n"},
        {"a missing project file", (dir.path() / "missing.xml").string(),
         "verdane: the calculation stopped (see the report above)\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const CommandOutcome outcome =
            run(std::string(VERDANE_HOST) + " " + c.project + " " + library + " 2>" + errors);
        EXPECT_NE(outcome.status, 0);
        EXPECT_EQ(outcome.stdout_text, "");
        const std::string stderr_text = read_file(errors);
        // Only the end of the error text is compared, since other lines may come before it.
        // Without this check the unsigned subtraction below could wrap and substr would throw.
        ASSERT_GE(stderr_text.size(), c.message.size());
        EXPECT_EQ(stderr_text.substr(stderr_text.size() - c.message.size()), c.message);
    }
}

}  // namespace
}  // namespace verdane
