#pragma once
// The comparison form of codes, stages and units: full Unicode lower case,
// then leading and trailing white space removed.

#include <string>
#include <string_view>

namespace verdane {

// Lower-cases `text` (full Unicode mapping, root locale) and then trims the
// characters with the White_Space property from both ends. `text` is UTF-8.
std::string lower_trim(std::string_view text);

}  // namespace verdane
