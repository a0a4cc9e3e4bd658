#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "base/result.h"

namespace qm::release {

// Signed ahead of the payload, so a signature made for anything else can
// never pass as a release notice.
inline constexpr std::string_view kNoticeTag = "quillmere/release-notice/v1";

// What a verified notice tells the interface.
struct ReleaseNotice {
    std::string version;
    std::string download_url;
    std::optional<std::string> update_sig;
};
nlohmann::ordered_json to_json(const ReleaseNotice& n);

// The bytes the notice's signature covers: the tag, a line feed, the payload.
std::string signed_notice_message(std::string_view payload);

// Checks a notice (Base64 payload and signature) against the trusted keys,
// each 64 hexadecimal digits, and reads it; the first key that verifies wins.
Result<ReleaseNotice> verify_release_notice(std::string_view payload_b64, std::string_view sig_b64,
                                            const std::vector<std::string>& trusted_keys_hex);

}  // namespace qm::release
