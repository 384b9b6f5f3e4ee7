// The library's entry points: the C functions, the worker thread, the driver
// and the output file.

#include "lib.h"

#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <exception>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "console.h"
#include "fault.h"
#include "file_io.h"
#include "json_document.h"
#include "parser.h"
#include "shared_error.h"
#include "utf8.h"
#include "verdane.h"

namespace verdane {
namespace {

// The worker's stack: std::thread cannot set one, so the worker is a pthread.
constexpr size_t WORKER_STACK_SIZE = 2097152;

// The output file is written in chunks of this size.
constexpr size_t WRITE_CHUNK_SIZE = 8192;

// What one worker receives and hands back. The caller's thread keeps the job
// alive until the join; the worker takes the paths out of it, so they are
// released on the worker.
struct WorkerJob {
    std::string project_xml_path;
    std::vector<std::string> library_xml_paths;
    std::string output_path;
    TextBuffer result;
};

// Puts the C++ runtime's thread-local data of the calling thread in place. A
// host that loaded the runtime with dlopen (a Python ctypes host) gets that
// data allocated at its first use on each thread, and the C library aborts
// the process when that allocation fails; used first when an exception is
// thrown, it would be allocated exactly when memory is short. Using it at the
// start of a call leaves only the call's first allocation exposed.
void touch_thread_data() noexcept {
    // The runtime declares the query pure; without the volatile the compiler
    // drops the call, and with it the use of the data.
    volatile const int uncaught = std::uncaught_exceptions();
    static_cast<void>(uncaught);
}

// The worker's body. Nothing may leave it: a fault has been reported where it
// was raised, anything else is reported here; either leaves the empty result.
void* run_worker(void* argument) noexcept {
    touch_thread_data();
    auto& job = *static_cast<WorkerJob*>(argument);
    try {
        const std::string project_xml_path = std::move(job.project_xml_path);
        const std::vector<std::string> library_xml_paths = std::move(job.library_xml_paths);
        const std::string output_path = std::move(job.output_path);
        job.result = process_buffer(project_xml_path, library_xml_paths, output_path);
    } catch (const Fault&) {
        job.result = TextBuffer();
    } catch (const std::exception& error) {
        report_failure(error.what());
        job.result = TextBuffer();
    } catch (...) {
        report_failure("unknown exception");
        job.result = TextBuffer();
    }
    return nullptr;
}

enum class WorkerOutcome { Joined, NotStarted, NotJoined };

// Starts the worker on `job` and waits for it.
WorkerOutcome run_on_worker(WorkerJob& job) {
    pthread_attr_t attributes;
    int error = pthread_attr_init(&attributes);
    if (error != 0) {
        report_failure("cannot prepare the worker thread", error);
        return WorkerOutcome::NotStarted;
    }
    pthread_t worker;
    error = pthread_attr_setstacksize(&attributes, WORKER_STACK_SIZE);
    if (error == 0) {
        error = pthread_create(&worker, &attributes, run_worker, &job);
    }
    pthread_attr_destroy(&attributes);
    if (error != 0) {
        report_failure("cannot start the worker thread", error);
        return WorkerOutcome::NotStarted;
    }
    error = pthread_join(worker, nullptr);
    if (error != 0) {
        // A thread of our own is always joinable; should the join fail all
        // the same, the worker may still be using the job.
        report_failure("cannot join the worker thread", error);
        return WorkerOutcome::NotJoined;
    }
    return WorkerOutcome::Joined;
}

// The two lines for an argument that cannot be read: what is wrong with it,
// then which argument it is. Lines that cannot be built for want of memory
// are dropped.
void report_argument_error(std::string_view problem, std::string_view argument_error) noexcept {
    try {
        std::string lines = "Error: ";
        lines += problem;
        lines += "\nError: ";
        lines += SharedError::cffi_type_error(std::string(argument_error)).to_string();
        lines += '\n';
        write_stderr(lines);
    } catch (const std::exception&) {
    }
}

// Decodes one path argument into `path`. False, after the report of the
// argument, for a null pointer or bytes that are not UTF-8: the answer holds
// even when memory runs out, since only the error text is allocated. A path
// that cannot be copied throws.
bool decode_path(const char* bytes, std::string_view argument_error, std::string& path) {
    if (bytes == nullptr) {
        report_argument_error("null pointer", argument_error);
        return false;
    }
    const std::string_view text(bytes);
    try {
        if (const std::optional<std::string> error = utf8_error(text)) {
            report_argument_error(*error, argument_error);
            return false;
        }
    } catch (const std::exception&) {
        return false;
    }
    path.assign(text);
    return true;
}

// The null result for arguments that cannot be read, with errno saying so.
char* refuse_arguments() noexcept {
    errno = EINVAL;
    return nullptr;
}

// The empty text for the host, or null with errno ENOMEM when not even its one
// byte can be allocated.
char* empty_result() noexcept {
    if (auto* text = static_cast<char*>(std::malloc(1))) {
        *text = '\0';
        return text;
    }
    errno = ENOMEM;
    return nullptr;
}

// The document's memory for the host, ended by its NUL, which always has room
// beside a text that holds anything; an empty result is allocated here.
char* hand_over(TextBuffer&& text) noexcept {
    if (text.size() == 0) {
        return empty_result();
    }
    try {
        return text.release();
    } catch (const std::bad_alloc&) {
        return empty_result();
    }
}

void write_all(int fd, std::string_view payload, const std::string& path) {
    while (!payload.empty()) {
        const size_t chunk = std::min(payload.size(), WRITE_CHUNK_SIZE);
        const ssize_t written = ::write(fd, payload.data(), chunk);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            file_fault("cannot write output file", path, errno);
        }
        payload.remove_prefix(static_cast<size_t>(written));
    }
}

}  // namespace

TextBuffer safe_process_buffer(const std::string& project_xml_path,
                               const std::vector<std::string>& library_xml_paths,
                               const std::string& output_path) {
    auto job = std::make_unique<WorkerJob>(
        WorkerJob{project_xml_path, library_xml_paths, output_path, TextBuffer()});
    switch (run_on_worker(*job)) {
        case WorkerOutcome::Joined:
            return std::move(job->result);
        case WorkerOutcome::NotStarted:
            return TextBuffer();
        case WorkerOutcome::NotJoined:
            // The worker may still be running on the job: leaving it
            // allocated is better than freeing it beneath the worker.
            static_cast<void>(job.release());
            return TextBuffer();
    }
    return TextBuffer();
}

std::string safe_process(const std::string& project_xml_path,
                         const std::vector<std::string>& library_xml_paths,
                         const std::string& output_path) {
    return std::string(
        safe_process_buffer(project_xml_path, library_xml_paths, output_path).view());
}

std::string process(const std::string& project_xml_path,
                    const std::vector<std::string>& library_xml_paths,
                    const std::string& output_path) {
    return std::string(process_buffer(project_xml_path, library_xml_paths, output_path).view());
}

TextBuffer process_buffer(const std::string& project_xml_path,
                          const std::vector<std::string>& library_xml_paths,
                          const std::string& output_path) {
    Parser parser;
    parser.parse_file(project_xml_path, true);
    for (const std::string& library_xml_path : library_xml_paths) {
        parser.parse_file(library_xml_path, false);
    }
    parser.assert_store();

    RootNode root;
    root.from_parser(std::move(parser));
    if (root.children.empty()) {
        fault("no building in the record store");
    }
    // Only the first building is calculated and summed; the others keep the
    // empty results they were built with.
    BuildingNode& building = root.children.front();
    if (const ErrorResult error = building.calculate()) {
        // A failed materials calculation leaves every result as it stands:
        // no sums at all, on neither side.
        write_stderr("Error: " + error->to_string() + "\n");
    } else {
        building.calculate_hierarchy_sums();
    }

    TextBuffer json = encode_json_buffer(root);
    if (!output_path.empty()) {
        write_payload_to_file(json.view(), output_path);
    }
    return json;
}

void write_payload_to_file(std::string_view payload, const std::string& file_path) {
    FileDescriptor file =
        open_file(file_path, O_WRONLY | O_CREAT | O_TRUNC, "cannot create output file");
    write_all(file.get(), payload, file_path);
    // Every byte has gone to the system by now; closing reports what remains.
    if (const int error = file.close(); error != 0) {
        file_fault("cannot close output file", file_path, error);
    }
}

}  // namespace verdane

extern "C" char* process_xml_file_to_json(const char* input_xml_path,
                                          const char* const* library_xml_paths,
                                          size_t library_xml_paths_length) {
    using namespace verdane;
    touch_thread_data();
    // Nothing may leave a C function: every failure ends here as a report.
    try {
        std::string project_xml_path;
        if (!decode_path(input_xml_path, "Error parsing input_xml_path", project_xml_path)) {
            return refuse_arguments();
        }
        // A length of 0 leaves the array unread; it may be null then.
        std::vector<std::string> paths;
        if (library_xml_paths_length != 0 && library_xml_paths == nullptr) {
            report_argument_error("null pointer", "Error parsing library_xml_paths");
            return refuse_arguments();
        }
        for (size_t i = 0; i < library_xml_paths_length; ++i) {
            std::string path;
            if (!decode_path(library_xml_paths[i], "Error parsing library_xml_paths", path)) {
                return refuse_arguments();
            }
            paths.push_back(std::move(path));
        }
        // The document's own memory goes to the host: no copy of it is made.
        return hand_over(safe_process_buffer(project_xml_path, paths, std::string()));
    } catch (const std::exception& error) {
        report_failure(error.what());
    } catch (...) {
        report_failure("unknown exception");
    }
    return empty_result();
}

extern "C" void free_string(char* text) {
    std::free(text);
}
