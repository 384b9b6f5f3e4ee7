// The XML reader: expat driven chunk by chunk over a file, its names split and
// its errors turned into "line:column message" texts.

#include "xml_reader.h"

#include <expat.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <exception>
#include <memory>
#include <system_error>

#include "fault.h"
#include "file_io.h"
#include "number_text.h"

namespace verdane {
namespace {

// Separates namespace URI, local name and prefix in the names expat reports.
// The byte 0x01 cannot occur in an XML 1.0 document, not even as a character
// reference, so it never collides with a URI.
constexpr XML_Char NAME_SEPARATOR = '\x01';

// The size of each chunk handed to expat; the document is never held whole.
constexpr size_t CHUNK_SIZE = 8192;

// The largest feed for a held-back token, far within expat's int lengths.
constexpr size_t MAX_FEED_SIZE = size_t{1} << 28;

struct SplitName {
    std::string_view namespace_uri;
    std::string_view local_name;
    std::string_view prefix;
};

// Splits expat's "uri SEP local SEP prefix" triplet; a name in no namespace is
// the local name alone, and a name in the default namespace has no prefix.
SplitName split_name(std::string_view name) {
    const size_t first = name.find(NAME_SEPARATOR);
    if (first == std::string_view::npos) {
        return SplitName{{}, name, {}};
    }
    const std::string_view uri = name.substr(0, first);
    const std::string_view rest = name.substr(first + 1);
    const size_t second = rest.find(NAME_SEPARATOR);
    if (second == std::string_view::npos) {
        return SplitName{uri, rest, {}};
    }
    return SplitName{uri, rest.substr(0, second), rest.substr(second + 1)};
}

struct ParserFree {
    void operator()(XML_ParserStruct* parser) const { XML_ParserFree(parser); }
};

// What the start-tag handler needs. expat is C: no exception may unwind
// through its frames, so the handler parks one here, stops the parser, and
// `read_xml_file` rethrows it once expat has returned.
struct ReadState {
    XML_Parser parser;
    XmlVisitor& visitor;
    std::exception_ptr failure;
    XmlAttributes attributes;
};

void XMLCALL on_start_element(void* user_data, const XML_Char* name, const XML_Char** atts) {
    auto& state = *static_cast<ReadState*>(user_data);
    // expat may still deliver a callback after the stop; it is not wanted.
    if (state.failure) {
        return;
    }
    try {
        state.attributes.clear();
        for (size_t i = 0; atts[i] != nullptr; i += 2) {
            state.attributes.push_back(
                XmlAttribute{std::string(split_name(atts[i]).local_name), atts[i + 1]});
        }
        const SplitName split = split_name(name);
        state.visitor.start_element(
            XmlStartTag{split.namespace_uri, split.prefix, split.local_name, state.attributes});
    } catch (...) {
        state.failure = std::current_exception();
        XML_StopParser(state.parser, XML_FALSE);
    }
}

// "LINE:COLUMN message" at the position expat stopped; expat counts columns
// from 0.
std::string position_text(XML_Parser parser, std::string_view message) {
    std::string text;
    append_decimal(text, static_cast<uint64_t>(XML_GetCurrentLineNumber(parser)));
    text += ':';
    append_decimal(text, static_cast<uint64_t>(XML_GetCurrentColumnNumber(parser)) + 1);
    text += ' ';
    text += message;
    return text;
}

// The text of expat's error at the place it stopped.
std::string error_text(XML_Parser parser) {
    const XML_LChar* message = XML_ErrorString(XML_GetErrorCode(parser));
    return position_text(parser, message != nullptr ? message : "unknown error");
}

// Reads up to `size` bytes into `buffer`: the number read (0 only at the end
// of the file), or the system's error number as a negative value.
ssize_t read_chunk(int fd, void* buffer, size_t size) {
    while (true) {
        const ssize_t got = ::read(fd, buffer, size);
        if (got >= 0 || errno != EINTR) {
            return got < 0 ? -errno : got;
        }
    }
}

// The bytes that expat holds back as a token not yet complete: `fed` bytes
// went in, and its current position marks where the pending token starts.
size_t held_back(XML_Parser parser, uint64_t fed) {
    const XML_Index index = XML_GetCurrentByteIndex(parser);
    if (index < 0 || static_cast<uint64_t>(index) > fed) {
        return 0;
    }
    return static_cast<size_t>(fed - static_cast<uint64_t>(index));
}

}  // namespace

void read_xml_file(const std::string& path, XmlVisitor& visitor) {
    const FileDescriptor file = open_file(path, O_RDONLY, "cannot open XML file");

    // The encoding argument overrides the document's own declaration: every
    // file is read as UTF-8. expat's defaults stay, its protection against
    // entity amplification included.
    const std::unique_ptr<XML_ParserStruct, ParserFree> parser(
        XML_ParserCreateNS("UTF-8", NAME_SEPARATOR));
    if (!parser) {
        fault("cannot create the XML reader for " + path + ": out of memory");
    }
    XML_SetReturnNSTriplet(parser.get(), 1);
    ReadState state{parser.get(), visitor, nullptr, {}};
    XML_SetUserData(parser.get(), &state);
    XML_SetStartElementHandler(parser.get(), on_start_element);

    uint64_t fed = 0;
    while (true) {
        // expat scans a token that it holds back (an attribute value spanning
        // many chunks) again from its start on every feed. Reading at least as
        // many new bytes as it holds keeps a huge token linear instead of
        // quadratic; every other feed is one 8192-byte chunk.
        const size_t size = std::clamp(held_back(parser.get(), fed), CHUNK_SIZE, MAX_FEED_SIZE);
        void* buffer = XML_GetBuffer(parser.get(), static_cast<int>(size));
        if (buffer == nullptr) {
            fault("cannot get a buffer from the XML reader for " + path + ": out of memory");
        }
        const ssize_t got = read_chunk(file.get(), buffer, size);
        if (got < 0) {
            // A file that opened but cannot be read (a directory, a failing
            // disk) ends its document like a malformed one: what was read
            // stays, the rest of the file is not read.
            visitor.error(position_text(parser.get(), std::generic_category().message(-got)));
            return;
        }
        const auto length = static_cast<size_t>(got);
        fed += length;
        const bool is_final = length == 0;
        const XML_Status status = XML_ParseBuffer(parser.get(), static_cast<int>(length),
                                                  is_final ? XML_TRUE : XML_FALSE);
        if (state.failure) {
            std::rethrow_exception(state.failure);
        }
        if (status != XML_STATUS_OK) {
            // Rows would go missing without a word: running out of memory is
            // no flaw of the document.
            if (XML_GetErrorCode(parser.get()) == XML_ERROR_NO_MEMORY) {
                fault("cannot read XML file " + path + ": out of memory");
            }
            visitor.error(error_text(parser.get()));
            return;
        }
        if (is_final) {
            visitor.end_document();
            return;
        }
    }
}

}  // namespace verdane
