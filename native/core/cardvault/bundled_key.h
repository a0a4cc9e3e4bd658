#pragma once

#include <string_view>

namespace qm::cardvault {

// The public key (64 hexadecimal digits) of the packs that came with this
// build. Each build that signs its packs makes a new key pair and keeps only
// this half: the definition is a source generated beside the packs in the
// build folder (scripts/make-pack.mjs), linked into the executable and the
// bundled packs' test, never into the core library.
std::string_view bundled_pack_key();

}  // namespace qm::cardvault
