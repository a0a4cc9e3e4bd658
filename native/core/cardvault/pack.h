#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "base/result.h"

namespace qm::cardvault {

using Json = nlohmann::json;

// Container layout: "QLVP", 14 reserved bytes, a gzip body, and a 64-byte
// Ed25519 signature over everything before it.
inline constexpr size_t kMagicSize = 4;
inline constexpr size_t kBodyOffset = 18;
inline constexpr size_t kSignatureSize = 64;
inline constexpr size_t kMinPackSize = 98;

// Packs are a few megabytes; anything that inflates past this is refused
// before it can exhaust memory.
inline constexpr size_t kMaxPayloadBytes = size_t{128} << 20;

// Exactly 32 bytes from hexadecimal text: "bad hex: <why>" when the text is
// not hexadecimal, "expected 32 bytes" when it decodes to another length.
Result<std::string> hex32(std::string_view hex);

// Ed25519 check of `signature` (64 bytes) over `message` with a 32-byte
// public key; false for any key or signature libsodium refuses.
bool ed25519_verify(std::string_view public_key, std::string_view message, std::string_view signature);

// True when the 32 bytes are a usable Ed25519 public key: a canonical point
// of the prime-order group, not one of small order.
bool is_valid_public_key(std::string_view public_key);

// Inflates one or more gzip members into at most `max_bytes` bytes; the
// decompressor's message when the stream is damaged, truncated or too big.
Result<std::string> gunzip(std::string_view compressed, size_t max_bytes = kMaxPayloadBytes);

inline constexpr const char* kForgedPack = "SIGNATURE VERIFICATION FAILED — pack forged or corrupt";

// Checks a container against the trusted key (64 hex digits) and returns its
// JSON payload; nothing of the container is read before the signature holds.
// Synchronous and without side effects.
Result<Json> open_pack(std::string_view container, std::string_view trusted_key_hex);

}  // namespace qm::cardvault
