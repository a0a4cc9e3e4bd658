/*
 * Checks, repairs, writes and measures UTF-8 text. Validation and repair both walk the string
 * through one decoder step, which reports either the length of a good sequence or how many bytes
 * to give up on, so they agree on what is well-formed. The UTF-16 count does no such checking and
 * relies on its input being well-formed already.
 */
#include "base/utf8.h"

#include <cstdint>
#include <cstring>

namespace qm {

namespace {

// Length of the well-formed sequence at `i`, or 0 with `bad` set to the
// number of bytes of the maximal ill-formed subpart to replace.
size_t sequence_length(std::string_view s, size_t i, size_t& bad) {
    auto b = [&](size_t k) -> unsigned {
        return static_cast<unsigned char>(s[k]);
    };
    unsigned c = b(i);
    bad = 1;
    if (c < 0x80) return 1;
    size_t need;
    unsigned lo = 0x80, hi = 0xBF;
    if (c >= 0xC2 && c <= 0xDF)
        need = 1;
    else if (c == 0xE0) {
        need = 2;
        // A second byte below A0 would be an overlong form of a character under U+0800.
        lo = 0xA0;
    } else if (c >= 0xE1 && c <= 0xEC)
        need = 2;
    else if (c == 0xED) {
        need = 2;
        // ED A0 and up would encode the surrogates, from U+D800.
        hi = 0x9F;
    } else if (c >= 0xEE && c <= 0xEF)
        need = 2;
    else if (c == 0xF0) {
        need = 3;
        lo = 0x90;
    } else if (c >= 0xF1 && c <= 0xF3)
        need = 3;
    else if (c == 0xF4) {
        need = 3;
        // F4 90 and up would lie beyond U+10FFFF.
        hi = 0x8F;
    } else
        return 0;
    for (size_t k = 1; k <= need; ++k) {
        if (i + k >= s.size()) {
            bad = k;
            return 0;
        }
        unsigned x = b(i + k);
        unsigned l = k == 1 ? lo : 0x80, h = k == 1 ? hi : 0xBF;
        if (x < l || x > h) {
            // The offending byte is left out, as it may start a character: in E2 82 41, `bad` is 2
            // and 41 is read afresh.
            bad = k;
            return 0;
        }
    }
    return need + 1;
}

}  // namespace

bool is_valid_utf8(std::string_view s) {
    size_t bad;
    for (size_t i = 0; i < s.size();) {
        size_t n = sequence_length(s, i, bad);
        if (!n) return false;
        i += n;
    }
    return true;
}

std::string to_valid_utf8(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    size_t bad;
    for (size_t i = 0; i < s.size();) {
        size_t n = sequence_length(s, i, bad);
        if (n) {
            out.append(s.substr(i, n));
            i += n;
        } else {
            out.append("\xEF\xBF\xBD");
            // `bad` is at least 1, so the loop always moves on.
            i += bad;
        }
    }
    return out;
}

void append_utf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        // U+20AC becomes E2 82 AC: its top 4 bits, then two groups of 6.
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

size_t utf16_length(std::string_view utf8) {
    constexpr uint64_t kHighs = 0x8080808080808080ULL;
    size_t units = 0, i = 0;
    // Eight ASCII bytes at a time; a word with any other byte is counted byte by byte.
    for (; i + 8 <= utf8.size(); i += 8) {
        uint64_t x;
        std::memcpy(&x, utf8.data() + i, 8);
        if ((x & kHighs) == 0) {
            units += 8;
            continue;
        }
        // Each byte is judged alone, so a character split between two words still counts right: F0
        // adds 2 and its three continuation bytes nothing.
        for (size_t k = i; k < i + 8; ++k) {
            auto b = static_cast<unsigned char>(utf8[k]);
            units += (b & 0xC0) != 0x80;  // every byte that starts a character
            units += b >= 0xF0;           // and the second unit of one beyond U+FFFF
        }
    }
    for (; i < utf8.size(); ++i) {
        auto b = static_cast<unsigned char>(utf8[i]);
        units += (b & 0xC0) != 0x80;
        units += b >= 0xF0;
    }
    return units;
}

}  // namespace qm
