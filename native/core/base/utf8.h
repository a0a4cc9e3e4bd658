#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace qm {

// True when the bytes are well-formed UTF-8 (no overlongs, no surrogates).
bool is_valid_utf8(std::string_view bytes);

// The bytes with every ill-formed sequence replaced by U+FFFD, one
// replacement per maximal ill-formed subpart.
std::string to_valid_utf8(std::string_view bytes);

// Appends the code point `c` (at most U+10FFFF, not a surrogate) as UTF-8.
void append_utf8(std::string& out, char32_t c);

// How many UTF-16 code units the well-formed UTF-8 text stands for: one per
// character, two for a character beyond U+FFFF.
size_t utf16_length(std::string_view utf8);

}  // namespace qm
