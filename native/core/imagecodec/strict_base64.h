#pragma once

#include <string>
#include <string_view>

#include "base/result.h"

namespace qm::imagecodec {

// Decodes standard Base64 (A-Z, a-z, 0-9, "+", "/") with canonical "="
// padding, zero unused bits in the last character and nothing else inside.
// The error says what is wrong and where, e.g. "invalid symbol ' ' (byte 0x20)
// at offset 4", since the caller passes that description on to the writer's
// console.
Result<std::string> decode_base64_strict(std::string_view text);

}  // namespace qm::imagecodec
