// Fuzz target: the whole C call, with the input as the project file and a
// small fixed reference database as the library file.
//
// A calculation period of tens of thousands of years legitimately makes a
// document of gigabytes, so inputs whose buildings would book more than
// MAX_BOOKED_YEARS years are skipped. The pre-scan reads the files with the
// library's own XML reader, so it sees the same rows, entities expanded, up to
// the same first error.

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
#include "test_support.h"
#include "verdane.h"
#include "xml_reader.h"

namespace {

constexpr uint64_t MAX_BOOKED_YEARS = 500;

struct Period {
    uint32_t initial_year = 0;
    uint32_t timespan = 0;
};

// The buildings' periods and the first data point year of the files read.
class PeriodScan : public verdane::XmlVisitor {
  public:
    // A value that does not convert stops the call with a fault; taking it as
    // 0 only makes the scan more careful.
    void start_element(const verdane::XmlStartTag& tag) override {
        const bool building = tag.local_name == "Buildings";
        Period period;
        for (const verdane::XmlAttribute& attribute : tag.attributes) {
            if (building && attribute.local_name == "InitialYear") {
                period.initial_year = verdane::parse_u32(attribute.value).value_or(0);
            } else if (building && attribute.local_name == "CalculationTimeSpan") {
                period.timespan = verdane::parse_u32(attribute.value).value_or(0);
            } else if (attribute.local_name == "Year") {
                // Any row may be a data point of the file's own database.
                if (const std::optional<uint32_t> year = verdane::parse_u32(attribute.value)) {
                    first_data_point_year = std::min(first_data_point_year.value_or(*year), *year);
                }
            }
        }
        if (building) {
            buildings.push_back(period);
        }
    }
    void end_document() override {}
    // The rows before an error count as much as those of a good document.
    void error(std::string_view) override {}

    std::vector<Period> buildings;
    std::optional<uint32_t> first_data_point_year;
};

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

// The files of the call: the library, written once, and the input.
struct Files {
    verdane::testing::TempDir folder;
    std::string library = folder.write("tavro.xml", verdane::testing::TAVRO_XML);
    std::string project = (folder.path() / "project.xml").string();
    // The first data point year of the library, which the input's own data
    // points can only move earlier.
    uint32_t library_first_year = [this] {
        PeriodScan scan;
        verdane::read_xml_file(library, scan);
        return scan.first_data_point_year.value_or(UINT32_MAX);
    }();
};

bool calculation_is_small(const Files& files) {
    PeriodScan scan;
    verdane::read_xml_file(files.project, scan);
    const uint32_t first_year =
        std::min(scan.first_data_point_year.value_or(UINT32_MAX), files.library_first_year);
    return std::all_of(scan.buildings.begin(), scan.buildings.end(), [&](const Period& period) {
        return booked_years(period, first_year) <= MAX_BOOKED_YEARS;
    });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const Files files;
    files.folder.write("project.xml", std::string_view(reinterpret_cast<const char*>(data), size));
    if (!calculation_is_small(files)) {
        return -1;  // not added to the corpus
    }
    const char* libraries[] = {files.library.c_str()};
    char* result = process_xml_file_to_json(files.project.c_str(), libraries, 1);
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
