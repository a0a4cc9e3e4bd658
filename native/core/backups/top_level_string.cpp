#include "backups/top_level_string.h"

#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "base/utf8.h"

namespace qm::backups {

namespace {

// Reads a project file as the JSON library's strict SAX parse does, with
// the same answers, at several times its speed: almost all of a project file
// is the text of strings, which are checked eight bytes at a time and copied
// only when they are a top-level key or the member asked for.

using Byte = unsigned char;

constexpr uint64_t kOnes = 0x0101010101010101ULL;
constexpr uint64_t kHighs = 0x8080808080808080ULL;

uint64_t zero_byte(uint64_t v) { return (v - kOnes) & ~v & kHighs; }

// True when one of the eight bytes of `x` is more than plain text inside a
// string: a control character, a quote, a backslash or part of a multi-byte
// character.
bool needs_a_look(uint64_t x) {
    uint64_t control = (x - kOnes * 0x20) & ~x & kHighs;
    return (control | zero_byte(x ^ (kOnes * '"')) | zero_byte(x ^ (kOnes * '\\')) | (x & kHighs)) != 0;
}

bool is_digit(Byte c) { return c >= '0' && c <= '9'; }

int hex_value(Byte c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

class Scanner {
public:
    explicit Scanner(std::string_view text)
        : m_p(reinterpret_cast<const Byte*>(text.data())), m_end(m_p + text.size()) {}

    std::optional<std::string> member(std::string_view key);

private:
    bool at_end() const { return m_p >= m_end; }

    void skip_space() {
        while (m_p < m_end && (*m_p == ' ' || *m_p == '\n' || *m_p == '\r' || *m_p == '\t')) ++m_p;
    }

    // At the opening quote; the decoded text goes to `out` when given.
    bool string(std::string* out) {
        ++m_p;
        for (;;) {
            while (m_end - m_p >= 8) {
                uint64_t x;
                std::memcpy(&x, m_p, 8);
                if (needs_a_look(x)) break;
                if (out) out->append(reinterpret_cast<const char*>(m_p), 8);
                m_p += 8;
            }
            if (at_end()) return false;
            Byte c = *m_p;
            if (c == '"') {
                ++m_p;
                return true;
            }
            if (c == '\\') {
                ++m_p;
                if (!escape(out)) return false;
            } else if (c >= 0x80) {
                if (!utf8(out)) return false;
            } else if (c < 0x20) {
                return false;
            } else {
                if (out) out->push_back(static_cast<char>(c));
                ++m_p;
            }
        }
    }

    int hex4() {
        if (m_end - m_p < 4) return -1;
        int v = 0;
        for (int i = 0; i < 4; ++i) {
            int d = hex_value(m_p[i]);
            if (d < 0) return -1;
            v = v * 16 + d;
        }
        m_p += 4;
        return v;
    }

    // After the backslash. A \u escape of a high surrogate must be followed
    // by one of a low surrogate, and a low one never stands alone.
    bool escape(std::string* out) {
        if (at_end()) return false;
        char plain = 0;
        switch (*m_p++) {
        case '"': plain = '"'; break;
        case '\\': plain = '\\'; break;
        case '/': plain = '/'; break;
        case 'b': plain = '\b'; break;
        case 'f': plain = '\f'; break;
        case 'n': plain = '\n'; break;
        case 'r': plain = '\r'; break;
        case 't': plain = '\t'; break;
        case 'u': {
            int c = hex4();
            if (c < 0) return false;
            if (c >= 0xD800 && c <= 0xDBFF) {
                if (m_end - m_p < 2 || m_p[0] != '\\' || m_p[1] != 'u') return false;
                m_p += 2;
                int low = hex4();
                if (low < 0xDC00 || low > 0xDFFF) return false;
                c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
            } else if (c >= 0xDC00 && c <= 0xDFFF) {
                return false;
            }
            if (out) append_utf8(*out, static_cast<char32_t>(c));
            return true;
        }
        default: return false;
        }
        if (out) out->push_back(plain);
        return true;
    }

    // At a byte from 0x80: one well-formed UTF-8 character.
    bool utf8(std::string* out) {
        Byte c = *m_p;
        ptrdiff_t n = 0;
        Byte low = 0x80, high = 0xBF;
        if (c >= 0xC2 && c <= 0xDF) {
            n = 2;
        } else if (c == 0xE0) {
            n = 3;
            low = 0xA0;
        } else if ((c >= 0xE1 && c <= 0xEC) || c == 0xEE || c == 0xEF) {
            n = 3;
        } else if (c == 0xED) {
            n = 3;
            high = 0x9F;
        } else if (c == 0xF0) {
            n = 4;
            low = 0x90;
        } else if (c >= 0xF1 && c <= 0xF3) {
            n = 4;
        } else if (c == 0xF4) {
            n = 4;
            high = 0x8F;
        } else {
            return false;
        }
        if (m_end - m_p < n || m_p[1] < low || m_p[1] > high) return false;
        for (ptrdiff_t k = 2; k < n; ++k)
            if (m_p[k] < 0x80 || m_p[k] > 0xBF) return false;
        if (out) out->append(reinterpret_cast<const char*>(m_p), static_cast<size_t>(n));
        m_p += n;
        return true;
    }

    void digits() {
        while (m_p < m_end && is_digit(*m_p)) ++m_p;
    }

    // A number in JSON's grammar whose value is finite as a double, as the
    // library requires of every number it does not hold as an integer.
    bool number() {
        const Byte* start = m_p;
        bool integer = true;
        if (*m_p == '-') ++m_p;
        if (at_end() || !is_digit(*m_p)) return false;
        if (*m_p == '0')
            ++m_p;
        else
            digits();
        if (m_p < m_end && *m_p == '.') {
            integer = false;
            ++m_p;
            if (at_end() || !is_digit(*m_p)) return false;
            digits();
        }
        if (m_p < m_end && (*m_p == 'e' || *m_p == 'E')) {
            integer = false;
            ++m_p;
            if (m_p < m_end && (*m_p == '+' || *m_p == '-')) ++m_p;
            if (at_end() || !is_digit(*m_p)) return false;
            digits();
        }
        // An integer of up to 300 digits is finite even where it overflows 64 bits.
        if (integer && m_p - start <= 300) return true;
        // The library reads the number with strtod, with its decimal point in the locale's form.
        std::string token(reinterpret_cast<const char*>(start), static_cast<size_t>(m_p - start));
        const lconv* loc = std::localeconv();
        char point = loc && loc->decimal_point ? *loc->decimal_point : '.';
        for (char& ch : token)
            if (ch == '.') ch = point;
        return std::isfinite(std::strtod(token.c_str(), nullptr));
    }

    bool literal(std::string_view word) {
        if (static_cast<size_t>(m_end - m_p) < word.size() || std::memcmp(m_p, word.data(), word.size()) != 0)
            return false;
        m_p += word.size();
        return true;
    }

    const Byte* m_p;
    const Byte* m_end;
};

std::optional<std::string> Scanner::member(std::string_view key) {
    if (!at_end() && *m_p == 0xEF) {
        if (m_end - m_p < 3 || m_p[1] != 0xBB || m_p[2] != 0xBF) return std::nullopt;
        m_p += 3;
    }
    std::string open;  // the containers around the value being read: '{' or '['
    std::optional<std::string> found;
    std::string name;
    bool want_key = false;
    for (;;) {
        bool asked = false;  // whether the value about to be read is the asked member's
        skip_space();
        if (want_key) {
            if (at_end() || *m_p != '"') return std::nullopt;
            bool top = open.size() == 1;
            name.clear();
            if (!string(top ? &name : nullptr)) return std::nullopt;
            skip_space();
            if (at_end() || *m_p != ':') return std::nullopt;
            ++m_p;
            skip_space();
            asked = top && name == key;
        }
        if (at_end()) return std::nullopt;
        Byte c = *m_p;
        if (c == '{' || c == '[') {
            if (asked) found.reset();
            open.push_back(static_cast<char>(c));
            ++m_p;
            skip_space();
            if (at_end() || *m_p != (c == '{' ? '}' : ']')) {
                want_key = c == '{';
                continue;
            }
            open.pop_back();
            ++m_p;
        } else if (c == '"') {
            std::string value;
            if (!string(asked ? &value : nullptr)) return std::nullopt;
            if (asked) found = std::move(value);
        } else {
            bool ok = c == 't'                    ? literal("true")
                      : c == 'f'                  ? literal("false")
                      : c == 'n'                  ? literal("null")
                      : (c == '-' || is_digit(c)) ? number()
                                                  : false;
            if (!ok) return std::nullopt;
            if (asked) found.reset();
        }
        // After a value: close what ends here, then the next member or item.
        for (;;) {
            skip_space();
            // The library takes a NUL byte for the end of its input.
            if (open.empty()) return at_end() || *m_p == '\0' ? found : std::nullopt;
            if (at_end()) return std::nullopt;
            Byte d = *m_p++;
            char inner = open.back();
            if (d == ',') {
                want_key = inner == '{';
                break;
            }
            if (d != (inner == '{' ? '}' : ']')) return std::nullopt;
            open.pop_back();
        }
    }
}

}  // namespace

std::optional<std::string> top_level_string(std::string_view text, std::string_view key) {
    return Scanner(text).member(key);
}

}  // namespace qm::backups
