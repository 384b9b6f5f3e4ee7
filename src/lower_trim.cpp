// The comparison form of codes, stages and units: lower case, then trimmed.

#include "lower_trim.h"

#include <unicode/ucasemap.h>
#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <memory>

#include "fault.h"

namespace verdane {
namespace {

bool is_ascii(std::string_view text) {
    for (char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            return false;
        }
    }
    return true;
}

std::string lower_ascii(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return out;
}

std::string lower_unicode(std::string_view text) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<UCaseMap, decltype(&ucasemap_close)> map(ucasemap_open("", 0, &status),
                                                             &ucasemap_close);
    if (U_FAILURE(status)) {
        fault(std::string("cannot open the Unicode case map: ") + u_errorName(status));
    }
    if (text.size() > static_cast<size_t>(INT32_MAX / 4)) {
        fault("text too long to lower-case");
    }
    const auto length = static_cast<int32_t>(text.size());
    // Full lower-case mappings grow a text at most threefold.
    std::string out(text.size() * 3 + 4, '\0');
    status = U_ZERO_ERROR;
    int32_t written = ucasemap_utf8ToLower(map.get(), out.data(), static_cast<int32_t>(out.size()),
                                           text.data(), length, &status);
    if (status == U_BUFFER_OVERFLOW_ERROR) {
        out.assign(static_cast<size_t>(written) + 1, '\0');
        status = U_ZERO_ERROR;
        written = ucasemap_utf8ToLower(map.get(), out.data(), static_cast<int32_t>(out.size()),
                                       text.data(), length, &status);
    }
    if (U_FAILURE(status)) {
        fault(std::string("cannot lower-case text: ") + u_errorName(status));
    }
    out.resize(static_cast<size_t>(written));
    return out;
}

// Trims White_Space characters from both ends of a UTF-8 text.
std::string trim_white_space(const std::string& text) {
    // ICU walks UTF-8 with int32_t offsets.
    if (text.size() > static_cast<size_t>(INT32_MAX)) {
        fault("text too long to trim");
    }
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const auto length = static_cast<int32_t>(text.size());
    int32_t begin = 0;
    while (begin < length) {
        int32_t next = begin;
        UChar32 c = 0;
        U8_NEXT(bytes, next, length, c);
        if (c < 0 || !u_isUWhiteSpace(c)) {
            break;
        }
        begin = next;
    }
    int32_t end = length;
    while (end > begin) {
        int32_t previous = end;
        UChar32 c = 0;
        U8_PREV(bytes, 0, previous, c);
        if (c < 0 || !u_isUWhiteSpace(c)) {
            break;
        }
        end = previous;
    }
    return text.substr(static_cast<size_t>(begin), static_cast<size_t>(end - begin));
}

}  // namespace

std::string lower_trim(std::string_view text) {
    return trim_white_space(is_ascii(text) ? lower_ascii(text) : lower_unicode(text));
}

}  // namespace verdane
