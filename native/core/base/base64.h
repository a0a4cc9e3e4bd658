#pragma once

#include <string>
#include <string_view>

#include "base/result.h"

namespace qm {

// Standard padded Base64.
std::string base64_encode(std::string_view bytes);

// Strict standard padded Base64; an error for anything else.
Result<std::string> base64_decode(std::string_view text);

}  // namespace qm
