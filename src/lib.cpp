// The library's entry points: the C functions, the worker thread, the driver
// and the output file.

#include "lib.h"

#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <memory>
#include <optional>
#include <string_view>
#include <system_error>
#include <utility>

#include "console.h"
#include "fault.h"
#include "json_document.h"
#include "parser.h"
#include "shared_error.h"
#include "utf8.h"
#include "verdane.h"
#include "xml_reader.h"

namespace verdane {
namespace {

// The worker's stack: std::thread cannot set one, so the worker is a pthread.
constexpr size_t WORKER_STACK_SIZE = 2097152;

// The output file is written in pieces of this size.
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

// The worker's body. Nothing may leave it: a fault has been reported where it
// was raised, anything else is reported here; either leaves the empty result.
void* run_worker(void* argument) noexcept {
    auto& job = *static_cast<WorkerJob*>(argument);
    try {
        const std::string project_xml_path = std::move(job.project_xml_path);
        const std::vector<std::string> library_xml_paths = std::move(job.library_xml_paths);
        const std::string output_path = std::move(job.output_path);
        job.result = process_buffer(project_xml_path, library_xml_paths, output_path);
    } catch (const Fault&) {
        job.result = TextBuffer();
    } catch (const std::exception& error) {
        report_foreign_exception(error.what());
        job.result = TextBuffer();
    } catch (...) {
        report_foreign_exception("unknown exception");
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
        report_foreign_exception("cannot prepare the worker thread: " +
                                 std::generic_category().message(error));
        return WorkerOutcome::NotStarted;
    }
    pthread_t worker;
    error = pthread_attr_setstacksize(&attributes, WORKER_STACK_SIZE);
    if (error == 0) {
        error = pthread_create(&worker, &attributes, run_worker, &job);
    }
    pthread_attr_destroy(&attributes);
    if (error != 0) {
        report_foreign_exception("cannot start the worker thread: " +
                                 std::generic_category().message(error));
        return WorkerOutcome::NotStarted;
    }
    error = pthread_join(worker, nullptr);
    if (error != 0) {
        // A thread of our own is always joinable; should the join fail all
        // the same, the worker may still be using the job.
        report_foreign_exception("cannot join the worker thread: " +
                                 std::generic_category().message(error));
        return WorkerOutcome::NotJoined;
    }
    return WorkerOutcome::Joined;
}

// The two lines for an argument that cannot be read: what is wrong with it,
// then which argument it is.
void report_argument_error(std::string_view problem, std::string_view argument_error) {
    std::string lines = "Error: ";
    lines += problem;
    lines += "\nError: ";
    lines += SharedError::cffi_type_error(std::string(argument_error)).to_string();
    lines += '\n';
    write_stderr(lines);
}

// The UTF-8 text of a path argument, or none after its report.
std::optional<std::string> decode_path(const char* path, std::string_view argument_error) {
    if (path == nullptr) {
        report_argument_error("null pointer", argument_error);
        return std::nullopt;
    }
    const std::string_view bytes(path);
    if (const std::optional<std::string> error = utf8_error(bytes)) {
        report_argument_error(*error, argument_error);
        return std::nullopt;
    }
    return std::string(bytes);
}

// Closes the descriptor unless the happy path closed it (and checked the
// outcome) first.
struct OutputCloser {
    int fd;
    ~OutputCloser() {
        if (fd >= 0) {
            ::close(fd);
        }
    }
};

void write_all(int fd, std::string_view payload, const std::string& path) {
    while (!payload.empty()) {
        const size_t piece = std::min(payload.size(), WRITE_CHUNK_SIZE);
        const ssize_t written = ::write(fd, payload.data(), piece);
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
    // The path goes to the system as a C string, which would silently end at
    // an embedded NUL and name another file.
    if (file_path.find('\0') != std::string::npos) {
        file_fault("cannot create output file", file_path, EINVAL);
    }
    OutputCloser closer{::open(file_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666)};
    if (closer.fd < 0) {
        file_fault("cannot create output file", file_path, errno);
    }
    write_all(closer.fd, payload, file_path);
    // Every byte has gone to the system by now; closing reports what remains
    // (on some file systems a failed delayed write shows only here).
    const int fd = std::exchange(closer.fd, -1);
    if (::close(fd) != 0) {
        file_fault("cannot close output file", file_path, errno);
    }
}

}  // namespace verdane

extern "C" char* process_xml_file_to_json(const char* input_xml_path,
                                          const char* const* library_xml_paths,
                                          size_t library_xml_paths_length) {
    using namespace verdane;
    // Nothing may leave a C function: every failure ends here as a report.
    try {
        const std::optional<std::string> project_xml_path =
            decode_path(input_xml_path, "Error parsing input_xml_path");
        if (!project_xml_path) {
            return nullptr;
        }
        // A length of 0 leaves the array unread; it may be null then.
        std::vector<std::string> paths;
        if (library_xml_paths_length != 0 && library_xml_paths == nullptr) {
            report_argument_error("null pointer", "Error parsing library_xml_paths");
            return nullptr;
        }
        for (size_t i = 0; i < library_xml_paths_length; ++i) {
            std::optional<std::string> path =
                decode_path(library_xml_paths[i], "Error parsing library_xml_paths");
            if (!path) {
                return nullptr;
            }
            paths.push_back(std::move(*path));
        }
        // The document's own memory goes to the host: no copy of it is made.
        return safe_process_buffer(*project_xml_path, paths, std::string()).release();
    } catch (const std::exception& error) {
        report_foreign_exception(error.what());
    } catch (...) {
        report_foreign_exception("unknown exception");
    }
    return nullptr;
}

extern "C" void free_string(char* text) {
    std::free(text);
}
