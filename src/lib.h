#pragma once
// The library's entry points: the driver of one calculation, the worker that
// runs it, and the output file.

#include <string>
#include <string_view>
#include <vector>

#include "text_buffer.h"

namespace verdane {

// Runs `process` on a worker thread with a 2 MiB stack and waits for it.
// Returns its text, or the empty text when the worker stopped with a fault or
// an exception (reported on standard error). Copying the arguments for the
// worker may throw std::bad_alloc on the caller's thread; the C entry catches
// it.
std::string safe_process(const std::string& project_xml_path,
                         const std::vector<std::string>& library_xml_paths,
                         const std::string& output_path);

// One whole calculation: reads the files, checks the store, builds and
// calculates the tree, and returns its JSON document; a non-empty
// `output_path` also receives the document. Faults where a step fails.
std::string process(const std::string& project_xml_path,
                    const std::vector<std::string>& library_xml_paths,
                    const std::string& output_path);

// `safe_process` and `process` with the document in memory of the malloc
// family, which the C entry hands to its host as it stands.
TextBuffer safe_process_buffer(const std::string& project_xml_path,
                               const std::vector<std::string>& library_xml_paths,
                               const std::string& output_path);
TextBuffer process_buffer(const std::string& project_xml_path,
                          const std::vector<std::string>& library_xml_paths,
                          const std::string& output_path);

// Creates or truncates `file_path` and writes `payload` to it through an
// 8192-byte buffer. Every failure is a fault carrying the system's error.
void write_payload_to_file(std::string_view payload, const std::string& file_path);

}  // namespace verdane
