// Fuzz target: the whole C call, with the input as the project file and a
// small fixed reference database as the library file.
//
// A calculation period of tens of thousands of years legitimately makes a
// document of gigabytes, so inputs whose buildings would book more than
// MAX_BOOKED_YEARS years are skipped. The pre-scan reads the input with expat
// as the reader does (every file as UTF-8, names split at the namespace), so
// it sees the same rows, entities expanded, up to the same first error.

#include <expat.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "number_text.h"
#include "small_project.h"
#include "verdane.h"

namespace {

constexpr uint64_t MAX_BOOKED_YEARS = 500;

// The data point years of the reference database.
constexpr uint32_t REFERENCE_FIRST_YEAR = 2020;

constexpr XML_Char NAME_SEPARATOR = '\x01';

std::string_view local_name(const XML_Char* name) {
    std::string_view text(name);
    const size_t first = text.find(NAME_SEPARATOR);
    if (first == std::string_view::npos) {
        return text;
    }
    text.remove_prefix(first + 1);
    return text.substr(0, text.find(NAME_SEPARATOR));
}

struct Period {
    uint32_t initial_year = 0;
    uint32_t timespan = 0;
};

struct Scan {
    std::vector<Period> buildings;
    uint32_t first_data_point_year = REFERENCE_FIRST_YEAR;
};

// A value that does not convert stops the call with a fault; taking it as 0
// only makes the scan more careful.
uint32_t year_value(const XML_Char* value) {
    return verdane::parse_u32(value).value_or(0);
}

void XMLCALL on_start(void* user_data, const XML_Char* name, const XML_Char** attributes) {
    Scan& scan = *static_cast<Scan*>(user_data);
    const bool building = local_name(name) == "Buildings";
    Period period;
    for (size_t i = 0; attributes[i] != nullptr; i += 2) {
        const std::string_view attribute = local_name(attributes[i]);
        if (building && attribute == "InitialYear") {
            period.initial_year = year_value(attributes[i + 1]);
        } else if (building && attribute == "CalculationTimeSpan") {
            period.timespan = year_value(attributes[i + 1]);
        } else if (attribute == "Year") {
            // Any row may be a data point of the input's own database.
            if (const std::optional<uint32_t> year = verdane::parse_u32(attributes[i + 1])) {
                scan.first_data_point_year = std::min(scan.first_data_point_year, *year);
            }
        }
    }
    if (building) {
        scan.buildings.push_back(period);
    }
}

// The most years that a building of `period` books: the operation books
// from its first data point (or Y0) to Y0 + N - 1, which wraps like every
// u32 year; a period that wraps past the largest year books at most N.
uint64_t booked_years(const Period& period, uint32_t first_data_point_year) {
    const uint64_t end = uint64_t{period.initial_year} + period.timespan;
    if (end == 0) {
        return uint64_t{1} << 32;  // the last year wraps to the largest one
    }
    if (end > UINT32_MAX + uint64_t{1}) {
        return period.timespan;
    }
    const uint64_t first = std::min<uint64_t>(period.initial_year, first_data_point_year);
    return std::max<uint64_t>(end - std::min(first, end), period.timespan);
}

bool calculation_is_small(const uint8_t* data, size_t size) {
    XML_Parser parser = XML_ParserCreateNS("UTF-8", NAME_SEPARATOR);
    if (parser == nullptr) {
        return false;
    }
    Scan scan;
    XML_SetReturnNSTriplet(parser, 1);
    XML_SetUserData(parser, &scan);
    XML_SetStartElementHandler(parser, on_start);
    // The rows before an error count as much as those of a good document.
    static_cast<void>(
        XML_Parse(parser, reinterpret_cast<const char*>(data), static_cast<int>(size), XML_TRUE));
    XML_ParserFree(parser);
    return std::all_of(scan.buildings.begin(), scan.buildings.end(), [&](const Period& period) {
        return booked_years(period, scan.first_data_point_year) <= MAX_BOOKED_YEARS;
    });
}

// A file of this process's own, which the input replaces on every run.
struct ScratchFile {
    std::string path;
    int fd = -1;

    explicit ScratchFile(const char* name) {
        std::string pattern = std::string("/tmp/verdane-fuzz-") + name + "-XXXXXX";
        fd = ::mkstemp(pattern.data());
        if (fd < 0) {
            std::abort();
        }
        path = pattern;
    }
    ~ScratchFile() {
        ::close(fd);
        ::unlink(path.c_str());
    }
    void replace(const uint8_t* data, size_t size) const {
        if (::ftruncate(fd, 0) != 0 || ::pwrite(fd, data, size, 0) != static_cast<ssize_t>(size)) {
            std::abort();
        }
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const ScratchFile project("project");
    static const ScratchFile library("tavro");
    static const bool library_written = [] {
        const char* text = verdane::testing::TAVRO_XML;
        library.replace(reinterpret_cast<const uint8_t*>(text), std::strlen(text));
        return true;
    }();
    static_cast<void>(library_written);
    if (size > INT32_MAX || !calculation_is_small(data, size)) {
        return -1;  // not added to the corpus
    }
    project.replace(data, size);
    const char* libraries[] = {library.path.c_str()};
    char* result = process_xml_file_to_json(project.path.c_str(), libraries, 1);
    // The paths are valid UTF-8, so null means no memory at all.
    if (result == nullptr) {
        std::abort();
    }
    // A document is one line of JSON, an object.
    const size_t length = std::strlen(result);
    if (length != 0 && (result[0] != '{' || result[length - 1] != '}' ||
                        std::memchr(result, '\n', length) != nullptr)) {
        std::abort();
    }
    free_string(result);
    return 0;
}
