#pragma once

namespace qm::backups {

// True for a letter or a number in the Unicode sense: the Alphabetic
// property or a number category, so "é", "ß" and "²" count.
bool is_unicode_alnum(char32_t c);

}  // namespace qm::backups
