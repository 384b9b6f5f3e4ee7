// The library's entry points: the C functions, the worker thread, the driver
// and the output file.

#include "lib.h"

#include "fault.h"
#include "verdane.h"

namespace verdane {

std::string safe_process(const std::string&, const std::vector<std::string>&, const std::string&) {
    fault("safe_process is not built yet");
}

std::string process(const std::string&, const std::vector<std::string>&, const std::string&) {
    fault("process is not built yet");
}

void write_payload_to_file(const std::string&, const std::string&) {
    fault("write_payload_to_file is not built yet");
}

}  // namespace verdane

extern "C" char* process_xml_file_to_json(const char*, const char* const*, size_t) {
    return nullptr;
}

extern "C" void free_string(char*) {}
