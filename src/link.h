#pragma once
// Link: the reference from one database record to another, and the combined id
// that keys every record map of the store.

#include <cstdint>
#include <string>
#include <string_view>

#include "text_form.h"

namespace verdane {

struct Link {
    // Selects the database id from a combined id.
    static constexpr uint64_t LOWER_MASK = 0x00000000FFFFFFFFull;

    uint32_t database_id = 0;
    uint32_t row_id = 0;
    uint64_t combined_id = 0;  // row_id in the upper 32 bits, database_id in the lower

    Link() = default;
    Link(uint32_t database_id, uint32_t row_id)
        : database_id(database_id),
          row_id(row_id),
          combined_id((static_cast<uint64_t>(row_id) << 32) | database_id) {}

    // Reads "database:row"; a database id of 0 stands for `parent_db_uid`.
    // Faults on a text without a colon or with a part that is not a u32.
    static Link parse(std::string_view link, uint32_t parent_db_uid);

    // The text form: database id, a colon, row id.
    void fmt(std::string& out) const;
    std::string to_string() const { return text_form_of(*this); }

    bool operator==(const Link&) const = default;
};

}  // namespace verdane
