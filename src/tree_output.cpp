// The dump's line printer and the walks over a node's children that the text
// dump and the XML export of every node type share.

#include "tree_output.h"

#include <algorithm>
#include <cstddef>

#include "console.h"
#include "number_text.h"

namespace verdane {

void common_print(int32_t level, bool recursive, std::string line) {
    std::string out;
    if (recursive) {
        // A negative level is outside the caller's contract; it keeps its
        // number in the brackets but counts as 0 for the blanks, so no
        // negative length ever reaches the string.
        const std::size_t blanks = 2 * static_cast<std::size_t>(std::max(level, 0));
        out += '[';
        append_decimal(out, level);
        out += ']';
        out.append(blanks, ' ');
    }
    out += line;
    out += '\n';
    // One write per line, so that lines of dumps running at once never mix.
    write_stdout(out);
}

}  // namespace verdane
