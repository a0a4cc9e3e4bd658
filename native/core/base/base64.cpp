/*
 * Converts bytes to padded Base64 and back through libsodium, refusing text that does not decode
 * right to its end.
 */
#include "base/base64.h"

#include <sodium.h>

namespace qm {

std::string base64_encode(std::string_view bytes) {
    const int variant = sodium_base64_VARIANT_ORIGINAL;
    std::string out(sodium_base64_encoded_len(bytes.size(), variant), '\0');
    sodium_bin2base64(out.data(), out.size(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                      variant);
    out.resize(out.size() - 1);  // the terminating NUL
    return out;
}

Result<std::string> base64_decode(std::string_view text) {
    // Three bytes for each four characters, plus three for a partial group: 8 characters get 9
    // bytes.
    std::string out(text.size() / 4 * 3 + 3, '\0');
    size_t len = 0;
    const char* end = nullptr;
    // With `end` given, libsodium can succeed yet stop early, hence the comparison.
    if (sodium_base642bin(reinterpret_cast<unsigned char*>(out.data()), out.size(), text.data(), text.size(), nullptr,
                          &len, &end, sodium_base64_VARIANT_ORIGINAL) != 0 ||
        end != text.data() + text.size())
        return make_error("invalid base64");
    out.resize(len);
    return out;
}

}  // namespace qm
