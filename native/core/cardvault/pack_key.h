#pragma once

#include <string_view>

namespace qm::cardvault {

// The public key content packs are signed with (64 hexadecimal digits), a
// setting of the build (QM_PACK_PUBLIC_KEY).
std::string_view built_in_pack_key();

}  // namespace qm::cardvault
