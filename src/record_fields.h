#pragma once
// Record field tables: the one list of a record's fields that its reading,
// its JSON object and its XML export walk.
//
// Every record type declares, right below its fields,
//
//     template <class Self, class Visit>
//     static void fields(Self& r, Visit& visit) {
//         visit.own_link("link", r.link);
//         visit.field("id", "ID", r.id);
//         visit.field("typefield", "Type", r.typefield, "type");
//         visit.parsed_link("parsed_scenario_link", r.parsed_scenario_link);
//     }
//
// with one row per field in declaration order; `Self` is the record, const
// or not. The first column is the field's name: its JSON key and, unless a
// fourth column names another, its attribute in the XML export. The kinds of
// rows:
// - `own_link`: the record's link, which its `from_xml` builds from the
//   database id and the ID once the row is read and kept (a dropped row
//   keeps no link);
// - `field`: a field read from the row attribute of the second column, by the
//   conversion of its type (see `read_attribute`);
// - `parsed_link`: a link that the reading parses from one of the link texts;
//   it is in the JSON object only, the XML export shows the text as read.
// A walk is a struct with one member per kind of row. The text forms do not
// walk the table: each record writes its own, with its own comma rules.

#include <cstddef>
#include <string_view>
#include <type_traits>

#include "attribute.h"
#include "indicators.h"
#include "link.h"
#include "xml_writer.h"

namespace verdane {

// A record type: a row of the table TABLE. Every such type declares its field
// table, `fields`, which the templates here walk.
template <class T>
concept FieldTableRecord = requires {
    T::TABLE;
};

// The eleven indicator rows of a record that has INDICATOR_FIELDS: named by
// their codes, read from their upper-case attributes, in INDICATORS order.
template <class Self, class Visit>
void indicator_fields(Self& r, Visit& visit) {
    using Record = std::remove_const_t<Self>;
    static_assert(Record::INDICATOR_FIELDS.size() == INDICATORS.size());
    for (std::size_t i = 0; i < INDICATORS.size(); ++i) {
        visit.field(INDICATORS[i], INDICATOR_ATTRIBUTES[i], r.*Record::INDICATOR_FIELDS[i]);
    }
}

// Reading one attribute: the field whose row names it takes its value.
class FieldReader {
  public:
    FieldReader(const XmlAttribute& attribute, std::string_view table)
        : attribute_(attribute), table_(table) {}

    void own_link(std::string_view, Link&) {}
    void parsed_link(std::string_view, Link&) {}
    template <class Value>
    void field(std::string_view, std::string_view attribute_name, Value& value,
               std::string_view = {}) {
        if (!found_ && attribute_name == attribute_.local_name) {
            read_attribute(value, attribute_, table_);
            found_ = true;
        }
    }

    // Whether some row read the attribute.
    bool found() const { return found_; }

  private:
    const XmlAttribute& attribute_;
    std::string_view table_;
    bool found_ = false;
};

// Reads the attributes of one row in document order, so that a later
// occurrence of an attribute overwrites an earlier one (a text list appends),
// and hands each attribute that no row reads to `skip`, in that order too.
template <class Record, class Skip>
void read_fields(Record& record, const XmlAttributes& attributes, Skip&& skip) {
    for (const XmlAttribute& attribute : attributes) {
        FieldReader reader(attribute, Record::TABLE);
        Record::fields(record, reader);
        if (!reader.found()) {
            skip(attribute);
        }
    }
}

// How a record's XML export writes the record's own link.
enum class OwnLinkForm { CombinedId, Text };

// The XML export's attributes of one record, one per row but the parsed links.
class XmlFieldWriter {
  public:
    explicit XmlFieldWriter(OwnLinkForm link_form) : link_form_(link_form) {}

    void own_link(std::string_view name, const Link& link) {
        attributes_.push_back(link_form_ == OwnLinkForm::CombinedId ? xml_combined_id(name, link)
                                                                    : xml_link_text(name, link));
    }
    void parsed_link(std::string_view, const Link&) {}
    template <class Value>
    void field(std::string_view name, std::string_view, const Value& value,
               std::string_view export_name = {}) {
        attributes_.push_back(xml_field(export_name.empty() ? name : export_name, value));
    }

    const XmlWriterAttributes& attributes() const { return attributes_; }

  private:
    OwnLinkForm link_form_;
    XmlWriterAttributes attributes_;
};

// Writes one element without content named `node_name`, its attributes the
// record's fields in table order; failures of the writer are dropped.
template <class Record>
void record_to_xml(XmlEventWriter& writer, std::string_view node_name, const Record& record,
                   OwnLinkForm link_form) {
    XmlFieldWriter fields(link_form);
    Record::fields(record, fields);
    xml_empty_element_lenient(writer, node_name, fields.attributes());
}

}  // namespace verdane
