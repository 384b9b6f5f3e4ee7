#pragma once
// Helpers that fill a record store directly, without XML: a record with its
// link and id set, and its insertion under its combined id.

#include <cstdint>

#include "parser.h"

namespace verdane::testing {

// A new record of database `database_id` with row id `id`.
template <class Record>
Record record(uint32_t database_id, uint32_t id) {
    Record rec;
    rec.link = Link(database_id, id);
    rec.id = id;
    return rec;
}

// Stores `rec` under its combined id, as the reader does.
template <class Record>
void put(RecordMap<Record>& map, const Record& rec) {
    map.insert_or_assign(rec.link.combined_id, rec);
}

}  // namespace verdane::testing
