#pragma once
// Generated inputs of the call benchmark: a project file and a reference
// database file of a chosen size, realistic in shape and fully linked.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace verdane::bench {

// How large a generated input is: the products of the reference database and
// the elements of the project.
struct DatasetSize {
    std::string_view name;
    uint32_t products;
    uint32_t elements;
};

// The two files written and their size together.
struct DatasetFiles {
    std::string project;
    std::string reference;
    uint64_t bytes = 0;
};

// Writes "<name>-project.xml" and "<name>-reference.xml" into `folder`. The
// files depend only on the size and the seed. Every link resolves and every
// product has a stage set the calculation accepts, so a call on them
// calculates without a fault. Throws std::runtime_error when a file cannot
// be written.
DatasetFiles write_dataset(const std::filesystem::path& folder, const DatasetSize& size,
                           uint64_t seed);

}  // namespace verdane::bench
