#pragma once
// Source records: a "Sources" row and its text form.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "attribute.h"
#include "link.h"
#include "text_form.h"

namespace verdane {

struct Source {
    static constexpr std::string_view TABLE = "Sources";

    Link link;
    uint32_t id = 0;
    std::string name;
    bool official = false;
    bool read_only = false;

    // The field table (see record_fields.h).
    template <class Self, class Visit>
    static void fields(Self& r, Visit& visit) {
        visit.own_link("link", r.link);
        visit.field("id", "ID", r.id);
        visit.field("name", "Name", r.name);
        visit.field("official", "Official", r.official);
        visit.field("read_only", "Readonly", r.read_only);
    }

    // Fills the record from one row read with `database_id` in force: converts
    // the attributes, reports unknown ones, sets `link`. Always returns true.
    bool from_xml(std::string_view name, const XmlAttributes& attributes, uint32_t database_id);

    // A deep copy.
    Source clone() const { return *this; }

    // Appends the one-line text form.
    void fmt(std::string& out) const;
    std::string to_string() const { return text_form_of(*this); }
};

}  // namespace verdane
