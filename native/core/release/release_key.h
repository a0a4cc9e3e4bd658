#pragma once

#include <string_view>

namespace qm::release {

// The public key release notices are signed with (64 hexadecimal digits), a
// setting of the build (QM_RELEASE_PUBLIC_KEY).
std::string_view built_in_release_key();

}  // namespace qm::release
