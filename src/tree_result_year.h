#pragma once
// One year's value of one indicator.

#include <cstdint>
#include <string_view>

namespace verdane {

class XmlEventWriter;

struct TreeResultYear {
    static constexpr std::string_view NODE_NAME = "ResultYear";
    // The same for every year, so it is held once rather than in each of the
    // millions of years a large tree holds.
    static constexpr std::string_view node_type = NODE_NAME;

    uint32_t year = 0;
    double value = 0.0;

    TreeResultYear(uint32_t year, double value) : year(year), value(value) {}

    // Writes one "ResultYear" element with the value as character data.
    void node_to_xml(XmlEventWriter& writer) const;
};

}  // namespace verdane
