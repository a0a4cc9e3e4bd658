#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qm::backups {

// The string value of the member `key` of the object that `text` holds, read
// without building the document (the last one when the key repeats, as in a
// parsed document). Nothing when `text` is not exactly one JSON value as the
// JSON library's strict parser takes it (an optional UTF-8 byte order mark,
// then the value and white space), when that value is not an object, or when
// the member is missing or its last value is not a string.
std::optional<std::string> top_level_string(std::string_view text, std::string_view key);

}  // namespace qm::backups
