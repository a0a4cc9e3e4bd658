/*
 * Builds signed packs for tests, good ones and faulty ones. make_pack turns a payload into JSON
 * text, compresses it with gzip and passes it to signed_container, which adds the header and signs
 * the whole with a SigningKey. Tests that need a broken body call signed_container directly, so
 * the signature still holds and only the body is at fault.
 */
#pragma once

#include <sodium.h>
#include <zlib.h>

#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace qm::test {

// An Ed25519 key pair made for one test; the secret never leaves memory.
struct SigningKey {
    // Both keys are raw bytes, not text: 32 for the public key and 64 for the secret one.
    std::string public_key;
    std::string secret_key;

    static SigningKey make() {
        // sodium_init may be called repeatedly; it returns 1 when already set up, so only a
        // negative result is a failure.
        if (sodium_init() < 0) throw std::runtime_error("libsodium unusable");
        SigningKey k;
        k.public_key.resize(crypto_sign_PUBLICKEYBYTES);
        k.secret_key.resize(crypto_sign_SECRETKEYBYTES);
        crypto_sign_keypair(reinterpret_cast<unsigned char*>(k.public_key.data()),
                            reinterpret_cast<unsigned char*>(k.secret_key.data()));
        return k;
    }

    std::string public_hex() const {
        // sodium_bin2hex also writes a closing NUL, hence the extra byte: 32 key bytes need 65,
        // and pop_back leaves the 64 lower-case digits.
        std::string hex(public_key.size() * 2 + 1, '\0');
        sodium_bin2hex(hex.data(), hex.size(), reinterpret_cast<const unsigned char*>(public_key.data()),
                       public_key.size());
        hex.pop_back();
        return hex;
    }

    // Returns the bare 64-byte signature without the message. Ed25519 signing uses no randomness,
    // so equal input gives equal bytes.
    std::string sign(std::string_view message) const {
        std::string sig(crypto_sign_BYTES, '\0');
        crypto_sign_detached(reinterpret_cast<unsigned char*>(sig.data()), nullptr,
                             reinterpret_cast<const unsigned char*>(message.data()), message.size(),
                             reinterpret_cast<const unsigned char*>(secret_key.data()));
        return sig;
    }
};

// The publisher's key and a stranger's, made once per test run.
inline const SigningKey& publisher_key() {
    // Created on the first call and kept until the process ends, so a pack signed early in a run
    // still verifies later.
    static const SigningKey k = SigningKey::make();
    return k;
}
inline const SigningKey& stranger_key() {
    static const SigningKey k = SigningKey::make();
    return k;
}

// One gzip member holding `text`.
inline std::string gzip(std::string_view text) {
    z_stream s{};
    // Adding 16 to the window bits makes zlib write a gzip header and trailer in place of its own
    // format.
    if (deflateInit2(&s, Z_BEST_COMPRESSION, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("deflateInit2");
    // deflateBound gives the largest possible output for this stream's settings, so it is called
    // after the init and a single deflate call is enough.
    std::string out(deflateBound(&s, text.size()), '\0');
    s.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    s.avail_in = static_cast<uInt>(text.size());
    s.next_out = reinterpret_cast<Bytef*>(out.data());
    s.avail_out = static_cast<uInt>(out.size());
    int rc = deflate(&s, Z_FINISH);
    out.resize(s.total_out);
    deflateEnd(&s);
    // Tested only after deflateEnd, so the stream is released on failure too.
    if (rc != Z_STREAM_END) throw std::runtime_error("deflate");
    return out;
}

// "QLVP", the reserved bytes, `body`, and the signature over all of it.
inline std::string signed_container(const SigningKey& key, std::string_view body,
                                    std::string reserved = std::string(14, '\0')) {
    // Offsets with the default reserved bytes: magic at 0 to 3, reserved at 4 to 17, body from 18,
    // and the signature in the last 64 bytes.
    std::string c = "QLVP" + reserved + std::string(body);
    return c + key.sign(c);
}

inline std::string make_pack(const SigningKey& key, const nlohmann::json& payload) {
    return signed_container(key, gzip(payload.dump()));
}

}  // namespace qm::test
