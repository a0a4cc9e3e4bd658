#pragma once

#include <string>
#include <string_view>

namespace qm {

// True when the bytes are well-formed UTF-8 (no overlongs, no surrogates).
bool is_valid_utf8(std::string_view bytes);

// The bytes with every ill-formed sequence replaced by U+FFFD, one
// replacement per maximal ill-formed subpart.
std::string to_valid_utf8(std::string_view bytes);

}  // namespace qm
