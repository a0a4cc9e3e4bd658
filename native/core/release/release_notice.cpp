/*
 * Turns a Base64 payload and signature into a ReleaseNotice, provided one of the given keys
 * verifies the signature. The order matters: both texts are decoded, the signature is checked over
 * the tag and payload, and only then is the payload parsed, so unverified bytes do not reach the
 * JSON parser. Each failing step returns its own error text.
 */
#include "release/release_notice.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "base/base64.h"
#include "base/utf8.h"
#include "cardvault/pack.h"

namespace qm::release {

namespace {

using Json = nlohmann::json;

// The payload's fields with their exact types; the parser's message names
// what is wrong.
Result<std::pair<uint64_t, ReleaseNotice>> parse_payload(std::string_view bytes) {
    if (!is_valid_utf8(bytes)) return make_error("payload is not valid UTF-8");
    Json j;
    try {
        j = Json::parse(bytes);
    } catch (const Json::exception& e) {
        return make_error(e.what());
    }
    if (!j.is_object()) return make_error("expected an object, found " + std::string(j.type_name()));

    // Null here means the key is absent; a key whose value is JSON null gives a pointer to that
    // value.
    auto field = [&](const char* key) -> const Json* {
        auto it = j.find(key);
        return it == j.end() ? nullptr : &*it;
    };
    auto text = [&](const char* key) -> Result<std::string> {
        const Json* v = field(key);
        if (!v) return make_error(std::string("missing field `") + key + "`");
        if (!v->is_string()) return make_error(std::string("field `") + key + "`: expected a string");
        return v->get<std::string>();
    };

    const Json* v = field("v");
    if (!v) return make_error("missing field `v`");
    // Only the type and range are judged here: 1.0, -1 and "1" fail, while 2 passes and is refused
    // later by the caller.
    if (!v->is_number_unsigned() || v->get<uint64_t>() > std::numeric_limits<uint32_t>::max())
        return make_error("field `v`: expected an unsigned 32-bit integer");

    ReleaseNotice n;
    auto version = text("version");
    if (!version) return version.take_error();
    n.version = std::move(*version);
    auto url = text("downloadUrl");
    if (!url) return url.take_error();
    n.download_url = std::move(*url);
    // A missing updateSig and a null one both leave the optional empty; a number or an object is
    // an error.
    if (const Json* sig = field("updateSig"); sig && !sig->is_null()) {
        if (!sig->is_string()) return make_error("field `updateSig`: expected a string or null");
        n.update_sig = sig->get<std::string>();
    }
    return std::make_pair(v->get<uint64_t>(), std::move(n));
}

}  // namespace

nlohmann::ordered_json to_json(const ReleaseNotice& n) {
    nlohmann::ordered_json j;
    j["version"] = n.version;
    j["downloadUrl"] = n.download_url;
    // The key is written even without a value, as null, so readers find the same three keys each
    // time.
    j["updateSig"] = n.update_sig ? nlohmann::ordered_json(*n.update_sig) : nlohmann::ordered_json(nullptr);
    return j;
}

std::string signed_notice_message(std::string_view payload) {
    std::string message(kNoticeTag);
    message += '\n';
    message += payload;
    return message;
}

Result<ReleaseNotice> verify_release_notice(std::string_view payload_b64, std::string_view sig_b64,
                                            const std::vector<std::string>& trusted_keys_hex) {
    auto payload = base64_decode(payload_b64);
    if (!payload) return make_error("bad payload b64: " + payload.error());
    auto sig = base64_decode(sig_b64);
    if (!sig) return make_error("bad signature b64: " + sig.error());
    if (sig->size() != 64) return make_error("signature must be 64 bytes");

    // The signature covers the decoded payload bytes, not their Base64 text.
    const std::string message = signed_notice_message(*payload);
    bool verified = false;
    for (const std::string& hex : trusted_keys_hex) {
        auto key = cardvault::hex32(hex);
        // A malformed key ends the check with an error if it is reached before a match. With an
        // empty key list the loop does not run and the notice is refused.
        if (!key) return key.take_error();
        // A key that is no usable point verifies nothing (libsodium refuses
        // small-order and non-canonical keys).
        if (cardvault::ed25519_verify(*key, message, *sig)) {
            verified = true;
            break;
        }
    }
    if (!verified) return make_error("signature does not match any trusted key");

    auto parsed = parse_payload(*payload);
    if (!parsed) return make_error("notice parse failed: " + parsed.error());
    auto& [v, notice] = *parsed;
    // Tested after the fields are read, so a version 2 notice without downloadUrl reports the
    // missing field rather than its version.
    if (v != 1) return make_error("unsupported notice version " + std::to_string(v));
    return std::move(notice);
}

}  // namespace qm::release
