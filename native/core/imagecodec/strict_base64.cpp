/*
 * Decodes padded Base64 in two stages: the whole text is checked first, then its bits are repacked
 * into bytes. The decoding loop therefore needs no error path and relies on the checks before it.
 * Both stages read the same 256-entry table, built at compile time.
 */
#include "imagecodec/strict_base64.h"

#include <array>
#include <cstdint>
#include <cstdio>

namespace qm::imagecodec {

namespace {

constexpr uint8_t kNotBase64 = 0xFF;

constexpr std::array<uint8_t, 256> make_table() {
    std::array<uint8_t, 256> t{};
    for (auto& v : t) v = kNotBase64;
    const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    for (uint8_t i = 0; i < 64; ++i) t[static_cast<unsigned char>(alphabet[i])] = i;
    return t;
}

constexpr std::array<uint8_t, 256> kValues = make_table();

std::string describe_symbol(unsigned char c) {
    char buf[48];
    if (c >= 0x20 && c < 0x7F)
        std::snprintf(buf, sizeof buf, "'%c' (byte 0x%02X)", c, c);
    else
        std::snprintf(buf, sizeof buf, "byte 0x%02X", c);
    return buf;
}

}  // namespace

Result<std::string> decode_base64_strict(std::string_view text) {
    const size_t n = text.size();
    size_t data_end = n;
    while (data_end > 0 && text[data_end - 1] == '=') --data_end;

    for (size_t i = 0; i < data_end; ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '=') return make_error("invalid padding at offset " + std::to_string(i));
        if (kValues[c] == kNotBase64)
            return make_error("invalid symbol " + describe_symbol(c) + " at offset " + std::to_string(i));
    }
    if (n % 4 != 0)
        return make_error("invalid length " + std::to_string(n) + ": padded base64 comes in groups of four characters");
    const size_t pad = n - data_end;
    // With the length a multiple of four, one or two "=" leave at least two data characters, so
    // text[data_end - 1] below exists.
    if (pad > 2) return make_error("invalid padding at offset " + std::to_string(data_end));

    if (pad > 0) {
        // The last character before the padding carries bits that no byte
        // uses; a canonical encoder leaves them zero.
        const uint8_t unused_mask = pad == 2 ? 0x0F : 0x03;
        unsigned char last = static_cast<unsigned char>(text[data_end - 1]);
        if ((kValues[last] & unused_mask) != 0)
            return make_error("invalid last symbol " + describe_symbol(last) + " at offset " +
                              std::to_string(data_end - 1) + ": its unused bits are not zero");
    }

    std::string out;
    out.reserve(data_end / 4 * 3 + 2);
    // Bits queue up in acc, and old ones shift out harmlessly at the top. "TWE=" gives 19, 22, 4:
    // after two symbols 1238 >> 4 is 77 ("M"), after the third 79236 >> 2 ends in 97 ("a"), and
    // two zero bits stay behind.
    uint32_t acc = 0;
    int bits = 0;
    for (size_t i = 0; i < data_end; ++i) {
        acc = (acc << 6) | kValues[static_cast<unsigned char>(text[i])];
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(static_cast<char>((acc >> bits) & 0xFF));
        }
    }
    return out;
}

}  // namespace qm::imagecodec
