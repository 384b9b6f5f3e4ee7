#pragma once
// The XML reader: streams one file through expat and hands its start tags, its
// end and its first error to a visitor. Nothing else in the library sees expat.

#include <string>
#include <string_view>

#include "attribute.h"

namespace verdane {

// One start tag. The views and the attributes are valid only during the call
// of `XmlVisitor::start_element`.
struct XmlStartTag {
    std::string_view namespace_uri;  // empty when the element is in no namespace
    std::string_view prefix;         // empty when the tag has no prefix
    std::string_view local_name;
    const XmlAttributes& attributes;  // local names and values, in document order
};

// Receives the events of one document. After `error` or `end_document` no
// further event follows.
class XmlVisitor {
  public:
    virtual ~XmlVisitor() = default;
    virtual void start_element(const XmlStartTag& tag) = 0;
    virtual void end_document() = 0;
    // `text` is the position and the reader's message: "LINE:COLUMN message",
    // both counted from 1.
    virtual void error(std::string_view text) = 0;
};

// Reads the file at `path` as UTF-8 (whatever its declaration says) through an
// 8192-byte buffer. Faults when the file cannot be opened and when the reader
// runs out of memory; a malformed document, and a file that opens but cannot
// be read, end with `visitor.error`. An exception thrown by the visitor stops
// the reading and propagates from here.
void read_xml_file(const std::string& path, XmlVisitor& visitor);

}  // namespace verdane
