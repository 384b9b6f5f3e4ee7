// Link: parsing the "database:row" text and its text form.

#include "link.h"

#include "fault.h"
#include "number_text.h"

namespace verdane {
namespace {

uint32_t link_part(std::string_view part, std::string_view which, std::string_view link) {
    auto value = parse_u32(part);
    if (!value) {
        std::string message = "cannot parse \"";
        message += part;
        message += "\" as u32 (";
        message += which;
        message += " of link \"";
        message += link;
        message += "\")";
        fault(message);
    }
    return *value;
}

}  // namespace

Link Link::parse(std::string_view link, uint32_t parent_db_uid) {
    const size_t colon = link.find(':');
    if (colon == std::string_view::npos) {
        fault("Not a full link (Missing colon)");
    }
    uint32_t database_id = link_part(link.substr(0, colon), "database id", link);
    if (database_id == 0) {
        database_id = parent_db_uid;
    }
    const uint32_t row_id = link_part(link.substr(colon + 1), "row id", link);
    return Link(database_id, row_id);
}

void Link::fmt(std::string& out) const {
    append_decimal(out, database_id);
    out += ':';
    append_decimal(out, row_id);
}

}  // namespace verdane
