/*
 * Opens a signed pack and returns its JSON payload. open_pack checks the size and magic, decodes
 * the key, verifies the signature, and only then inflates the body, tests it for UTF-8 and parses
 * it. The order matters: the decompressor and the parser see only bytes the signature covers. The
 * smaller steps are functions of their own, and each failure comes back as a message or false.
 */
#include "cardvault/pack.h"

#include <climits>
#include <cstdio>
#include <utility>

#include <sodium.h>
#include <zlib.h>
#include <nlohmann/json.hpp>

#include "base/utf8.h"

namespace qm::cardvault {

namespace {

// Gives -1 for anything but a hexadecimal digit; callers must rule that out before they combine
// digits.
int hex_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Keeps error messages printable: the letter g appears in quotes, a newline as 0x0a.
std::string shown_char(char c) {
    auto u = static_cast<unsigned char>(c);
    if (u >= 0x20 && u < 0x7f) return std::string("'") + c + "'";
    char buf[8];
    std::snprintf(buf, sizeof buf, "0x%02x", u);
    return buf;
}

Result<std::string> hex_decode(std::string_view hex) {
    // Characters are checked before the length, so "abg" reports the g at position 2 and not an
    // odd number of digits.
    for (size_t i = 0; i < hex.size(); ++i)
        if (hex_value(hex[i]) < 0)
            return make_error("invalid character " + shown_char(hex[i]) + " at position " + std::to_string(i));
    if (hex.size() % 2 != 0) return make_error("odd number of digits");
    std::string out(hex.size() / 2, '\0');
    // Every digit is known to be valid by now. The pair "4f" gives 4 << 4 | 15, which is 79.
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = static_cast<char>(hex_value(hex[2 * i]) << 4 | hex_value(hex[2 * i + 1]));
    return out;
}

const unsigned char* bytes(std::string_view s) { return reinterpret_cast<const unsigned char*>(s.data()); }

// libsodium picks its fastest code paths on first init; the checks below are
// correct without it, so its outcome is not needed.
void init_sodium_once() {
    // A static local is initialised once, even when several threads arrive together.
    static const int rc = sodium_init();
    (void)rc;
}

std::string zlib_message(const z_stream& s, int rc) {
    if (s.msg) return s.msg;
    switch (rc) {
    case Z_MEM_ERROR: return "out of memory";
    case Z_NEED_DICT: return "stream needs a preset dictionary";
    default: return "corrupt gzip stream";
    }
}

// Frees the zlib stream on every way out of gunzip. The flag is set only after inflateInit2
// succeeds, so a stream that was never set up is not ended.
struct Inflater {
    z_stream s{};
    bool live = false;
    ~Inflater() {
        if (live) inflateEnd(&s);
    }
};

}  // namespace

Result<std::string> hex32(std::string_view hex) {
    auto decoded = hex_decode(hex);
    if (!decoded) return make_error("bad hex: " + decoded.error());
    if (decoded->size() != 32) return make_error("expected 32 bytes");
    return std::move(*decoded);
}

bool is_valid_public_key(std::string_view public_key) {
    // libsodium takes a bare pointer and reads a fixed number of bytes, so the length must be
    // checked first.
    if (public_key.size() != crypto_sign_PUBLICKEYBYTES) return false;
    init_sodium_once();
    return crypto_core_ed25519_is_valid_point(bytes(public_key)) == 1;
}

bool ed25519_verify(std::string_view public_key, std::string_view message, std::string_view signature) {
    if (public_key.size() != crypto_sign_PUBLICKEYBYTES || signature.size() != crypto_sign_BYTES) return false;
    init_sodium_once();
    return crypto_sign_verify_detached(bytes(signature), bytes(message), message.size(), bytes(public_key)) == 0;
}

Result<std::string> gunzip(std::string_view compressed, size_t max_bytes) {
    // avail_in is a uInt, and the cast below would cut off a larger size.
    if (compressed.size() > UINT_MAX) return make_error("compressed stream too large");
    Inflater z;
    // 16 + MAX_WBITS: a gzip wrapper only, with its CRC and length checked.
    int rc = inflateInit2(&z.s, 16 + MAX_WBITS);
    if (rc != Z_OK) return make_error(zlib_message(z.s, rc));
    z.live = true;
    z.s.next_in = const_cast<Bytef*>(bytes(compressed));
    z.s.avail_in = static_cast<uInt>(compressed.size());

    std::string out;
    unsigned char buf[1 << 16];
    for (;;) {
        z.s.next_out = buf;
        z.s.avail_out = sizeof buf;
        rc = inflate(&z.s, Z_NO_FLUSH);
        size_t produced = sizeof buf - z.s.avail_out;
        // out never exceeds max_bytes, so the subtraction cannot wrap. With a limit of 100 and 90
        // bytes held, 10 more pass and 11 are refused before they are appended.
        if (produced > max_bytes - out.size())
            return make_error("payload larger than " + std::to_string(max_bytes) + " bytes");
        out.append(reinterpret_cast<const char*>(buf), produced);
        if (rc == Z_STREAM_END) {
            // Input left after a member must start another one; other trailing bytes make the next
            // inflate fail.
            if (z.s.avail_in == 0) return out;
            // RFC 1952 allows a series of members; each must be whole.
            rc = inflateReset(&z.s);
            if (rc != Z_OK) return make_error(zlib_message(z.s, rc));
            continue;
        }
        if (rc == Z_OK) continue;
        // The output buffer is fresh in each round, so no progress with no input left means the
        // stream was cut short.
        if (rc == Z_BUF_ERROR && z.s.avail_in == 0) return make_error("unexpected end of gzip stream");
        return make_error(zlib_message(z.s, rc));
    }
}

Result<Json> open_pack(std::string_view container, std::string_view trusted_key_hex) {
    // Keeps the size arithmetic below from wrapping: the smallest pack leaves 98 - 64 - 18 = 16
    // bytes of body.
    if (container.size() < kMinPackSize) return make_error("pack too short / truncated");
    if (container.substr(0, kMagicSize) != "QLVP") return make_error("bad magic — not an QLVP pack");

    auto key = hex32(trusted_key_hex);
    if (!key) return key.take_error();
    // Checked apart from the signature so that an unusable key is not reported as a forged pack.
    if (!is_valid_public_key(*key))
        return make_error("bad embedded pubkey: not a valid Ed25519 point (non-canonical or of small order)");

    // The signature covers the magic and reserved bytes as well as the body: in a pack of 1000
    // bytes, the first 936.
    const size_t signed_len = container.size() - kSignatureSize;
    if (!ed25519_verify(*key, container.substr(0, signed_len), container.substr(signed_len)))
        return make_error(kForgedPack);

    auto text = gunzip(container.substr(kBodyOffset, signed_len - kBodyOffset));
    if (!text) return make_error("gunzip failed: " + text.error());
    if (!is_valid_utf8(*text)) return make_error("gunzip failed: stream did not contain valid UTF-8");

    try {
        return Json::parse(*text);
    } catch (const Json::exception& e) {
        return make_error(std::string("payload parse failed: ") + e.what());
    }
}

}  // namespace qm::cardvault
