#include "backups/backup_names.h"

#include <sodium.h>

#include <algorithm>
#include <array>
#include <functional>
#include <mutex>
#include <cerrno>
#include <map>

#include <nlohmann/json.hpp>

#include "backups/top_level_string.h"
#include "backups/unicode_alnum.h"
#include "base/os_error.h"
#include "base/utf8.h"

namespace qm::backups {

namespace {

constexpr size_t kSegmentChars = 40;
constexpr size_t kMinTsDigits = 13;
constexpr size_t kMaxTsDigits = 20;  // the most a 64-bit count can have
// Bytes of the escaped stem kept before the digest of a stem that is too long.
constexpr size_t kStemDigestHexDigits = 8;
constexpr size_t kStemCutBytes = kMaxStemBytes - 2 - kStemDigestHexDigits;

// Code points of valid UTF-8.
std::u32string decode(std::string_view s) {
    std::u32string out;
    for (size_t i = 0; i < s.size();) {
        auto b = static_cast<unsigned char>(s[i]);
        size_t n = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
        char32_t c = n == 1 ? b : n == 2 ? (b & 0x1F) : n == 3 ? (b & 0x0F) : (b & 0x07);
        for (size_t k = 1; k < n && i + k < s.size(); ++k) c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out.push_back(c);
        i += n;
    }
    return out;
}

// At most `max_bytes` of valid UTF-8, never ending inside a character.
std::string cut_utf8(std::string_view s, size_t max_bytes) {
    if (s.size() <= max_bytes) return std::string(s);
    size_t n = max_bytes;
    while (n > 0 && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80) --n;
    return std::string(s.substr(0, n));
}

bool is_ascii_digit(char c) { return c >= '0' && c <= '9'; }

bool is_ascii_alnum(char c) { return is_ascii_digit(c) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

std::string digest_hex(std::string_view text, size_t digits) {
    unsigned char digest[crypto_hash_sha256_BYTES];
    crypto_hash_sha256(digest, reinterpret_cast<const unsigned char*>(text.data()), text.size());
    static const char* hex = "0123456789abcdef";
    std::string out;
    for (size_t i = 0; out.size() < digits; ++i) {
        out.push_back(hex[digest[i] >> 4]);
        out.push_back(hex[digest[i] & 0x0F]);
    }
    out.resize(digits);
    return out;
}

// The stem with every character that could make its names ambiguous written
// as %XX: "%" itself (so the escape can be undone), "@" (which introduces
// the container id), a leading "." (no hidden files), and a hyphen that
// follows a hyphen or ends the stem (so the first "--" of a name is always
// the separator). Each piece is one character or one escape, so a cut
// between pieces never splits either.
std::vector<std::string> escaped_pieces(std::string_view stem) {
    std::vector<std::string> pieces;
    for (size_t i = 0; i < stem.size();) {
        char c = stem[i];
        bool last = i + 1 == stem.size();
        if (c == '%')
            pieces.emplace_back("%25");
        else if (c == '@')
            pieces.emplace_back("%40");
        else if (c == '.' && i == 0)
            pieces.emplace_back("%2E");
        else if (c == '-' && ((i > 0 && stem[i - 1] == '-') || last))
            pieces.emplace_back("%2D");
        else {
            auto b = static_cast<unsigned char>(c);
            size_t n = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
            pieces.emplace_back(stem.substr(i, std::min(n, stem.size() - i)));
            i += n;
            continue;
        }
        ++i;
    }
    return pieces;
}

std::string escape_stem(std::string_view stem) {
    auto pieces = escaped_pieces(stem);
    std::string out;
    for (const auto& p : pieces) out += p;
    if (out.size() <= kMaxStemBytes) return out;
    // Too long for a file name with its tag: keep a readable head and tell
    // stems with the same head apart by a digest of the whole stem. "%h"
    // never comes out of the escaping above, so no short stem looks alike.
    out.clear();
    for (const auto& p : pieces) {
        if (out.size() + p.size() > kStemCutBytes) break;
        out += p;
    }
    return out + "%h" + digest_hex(stem, kStemDigestHexDigits);
}

}  // namespace

nlohmann::ordered_json to_json(const BackupEntry& e) {
    nlohmann::ordered_json j;
    j["path"] = e.path;
    j["ts_ms"] = e.ts_ms;
    j["tag"] = e.tag ? nlohmann::ordered_json(*e.tag) : nlohmann::ordered_json(nullptr);
    j["label"] = e.label ? nlohmann::ordered_json(*e.label) : nlohmann::ordered_json(nullptr);
    j["bytes"] = e.bytes;
    return j;
}

nlohmann::ordered_json to_json(const ProjectBackups& p) {
    nlohmann::ordered_json j;
    j["stem"] = p.stem;
    j["count"] = p.count;
    j["bytes"] = p.bytes;
    j["newest_ts_ms"] = p.newest_ts_ms;
    return j;
}

Result<fs::path> backups_dir(const BackupEnv& env) {
    auto base = env.app_dir();
    if (!base) return base.take_error();
    fs::path dir = *base / kBackupsFolder;
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) return make_error(os_error_text(ec.value()));
    if (!fs::is_directory(dir, ec)) return make_error(os_error_text(ENOTDIR));
    return dir;
}

std::string safe_segment(std::string_view text) {
    std::u32string chars = decode(is_valid_utf8(text) ? std::string(text) : to_valid_utf8(text));
    for (char32_t& c : chars)
        if (!(is_unicode_alnum(c) || c == U' ' || c == U'.' || c == U'_')) c = U'-';
    // Only spaces are left as white space.
    size_t first = chars.find_first_not_of(U' ');
    if (first == std::u32string::npos) return {};
    size_t last = chars.find_last_not_of(U' ');
    chars = chars.substr(first, last - first + 1);
    std::u32string folded;
    for (char32_t c : chars)
        if (!(c == U'-' && !folded.empty() && folded.back() == U'-')) folded.push_back(c);
    if (folded.size() > kSegmentChars) folded.resize(kSegmentChars);
    std::string out;
    for (char32_t c : folded) append_utf8(out, c);
    return out;
}

std::string short_container_id(std::string_view container_id) {
    std::string out;
    for (char c : container_id) {
        if (out.size() == 8) break;
        if (is_ascii_alnum(c)) out.push_back(c);
    }
    return out;
}

std::string group_stem(std::string_view stem, const std::optional<std::string>& container_id) {
    std::string out = escape_stem(stem);
    std::string id = container_id ? short_container_id(*container_id) : std::string();
    if (!id.empty()) out += "@" + id;
    return out;
}

namespace {

std::optional<std::string> read_container(std::string_view text) {
    std::optional<std::string> id = top_level_string(text, "containerId");
    if (!id || id->empty()) return std::nullopt;
    return id;
}

// One save reads the same text's container twice (the backup of the file on
// disk, then the copy of what was written), and the next save starts from
// that text again. The last few answers are kept by the text's size and
// hash, which cost about half a reading.
class ContainerMemo {
public:
    std::optional<std::string> of(std::string_view text) {
        Key key{text.size(), std::hash<std::string_view>{}(text)};
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            for (const auto& e : m_entries)
                if (e.key == key) return e.container;
        }
        std::optional<std::string> found = read_container(text);
        std::lock_guard<std::mutex> lock(m_mutex);
        m_entries[m_next] = Entry{key, found};
        m_next = (m_next + 1) % m_entries.size();
        return found;
    }

private:
    struct Key {
        size_t size = SIZE_MAX;
        size_t hash = 0;
        bool operator==(const Key&) const = default;
    };
    struct Entry {
        Key key;
        std::optional<std::string> container;
    };
    std::mutex m_mutex;
    std::array<Entry, 4> m_entries{};
    size_t m_next = 0;
};

}  // namespace

std::optional<std::string> container_of(std::string_view text) {
    // Small texts are read every time: a hash saves nothing there.
    if (text.size() < 64 * 1024) return read_container(text);
    static ContainerMemo memo;
    return memo.of(text);
}

std::string project_stem(const fs::path& source) {
    std::string stem = source.stem().string();
    if (stem.empty() || !is_valid_utf8(stem)) return "project";
    return stem;
}

std::string format_ts(uint64_t ts_ms) {
    std::string digits = std::to_string(ts_ms);
    if (digits.size() < kMinTsDigits) digits.insert(0, kMinTsDigits - digits.size(), '0');
    return digits;
}

std::string backup_file_name(std::string_view group, uint64_t ts_ms, const std::optional<std::string>& tag,
                             const std::optional<std::string>& label) {
    std::string name = std::string(group) + "--" + format_ts(ts_ms);
    if (tag && !tag->empty()) {
        name += "--" + cut_utf8(*tag, kMaxTagBytes);
        if (label && !label->empty()) {
            size_t used = name.size() + 2 + std::string_view(kBackupExtension).size();
            std::string cut = used < kMaxFileNameBytes ? cut_utf8(*label, kMaxFileNameBytes - used) : std::string();
            if (!cut.empty()) name += "--" + cut;
        }
    }
    return name + kBackupExtension;
}

std::optional<ParsedBackupName> parse_backup_name(std::string_view file_name) {
    std::string_view ext = kBackupExtension;
    if (!file_name.ends_with(ext) || !is_valid_utf8(file_name)) return std::nullopt;
    std::string_view body = file_name.substr(0, file_name.size() - ext.size());
    for (size_t i = 0; i + 1 < body.size(); ++i) {
        if (body[i] != '-' || body[i + 1] != '-') continue;
        size_t start = i + 2, end = start;
        while (end < body.size() && is_ascii_digit(body[end])) ++end;
        size_t digits = end - start;
        if (digits < kMinTsDigits || digits > kMaxTsDigits) continue;
        if (end != body.size() && body.substr(end, 2) != "--") continue;
        uint64_t ts = 0;
        bool overflow = false;
        for (size_t k = start; k < end; ++k) {
            uint64_t d = static_cast<uint64_t>(body[k] - '0');
            if (ts > (UINT64_MAX - d) / 10) {
                overflow = true;
                break;
            }
            ts = ts * 10 + d;
        }
        if (overflow) continue;
        // A name with nothing before its separator belongs to no project.
        if (i == 0) return std::nullopt;
        ParsedBackupName p;
        p.group_stem = std::string(body.substr(0, i));
        p.ts_text = std::string(body.substr(start, digits));
        p.ts_ms = ts;
        if (end < body.size()) {
            std::string_view tail = body.substr(end + 2);
            size_t sep = tail.find("--");
            std::string_view tag = tail.substr(0, sep);
            if (!tag.empty()) p.tag = std::string(tag);
            if (sep != std::string_view::npos && sep + 2 < tail.size()) p.label = std::string(tail.substr(sep + 2));
        }
        return p;
    }
    return std::nullopt;
}

fs::path file_in(const fs::path& folder, const BackupEntry& e) { return folder / fs::path(e.path).filename(); }

bool usable_stem(std::string_view stem) {
    return !stem.empty() && is_valid_utf8(stem) && stem.find('/') == std::string_view::npos &&
           stem.find('\0') == std::string_view::npos;
}

namespace {

// Calls `visit(entry, parsed)` for each regular file of `folder` that reads
// as a backup name. Links, folders and unreadable entries are passed over.
template <class Visit>
void for_each_backup(const fs::path& folder, Visit visit) {
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    if (ec) return;
    for (fs::directory_iterator end; it != end; it.increment(ec)) {
        if (ec) return;
        std::error_code e2;
        if (!fs::is_regular_file(it->symlink_status(e2)) || e2) continue;
        auto parsed = parse_backup_name(it->path().filename().string());
        if (!parsed) continue;
        uint64_t bytes = it->file_size(e2);
        visit(*it, *parsed, e2 ? 0 : bytes);
    }
}

}  // namespace

std::vector<BackupEntry> collect_backups(const fs::path& folder,
                                         const std::function<bool(std::string_view group)>& keep) {
    std::vector<BackupEntry> out;
    for_each_backup(folder, [&](const fs::directory_entry& de, ParsedBackupName& p, uint64_t bytes) {
        if (!keep(p.group_stem)) return;
        out.push_back(
            BackupEntry{to_valid_utf8(de.path().string()), p.ts_ms, std::move(p.tag), std::move(p.label), bytes});
    });
    std::stable_sort(out.begin(), out.end(),
                     [](const BackupEntry& a, const BackupEntry& b) { return a.ts_ms > b.ts_ms; });
    return out;
}

std::vector<BackupEntry> read_backups(const fs::path& folder, std::string_view group) {
    return collect_backups(folder, [group](std::string_view g) { return g == group; });
}

std::vector<ProjectBackups> backups_summary_in(const fs::path& folder) {
    std::map<std::string, ProjectBackups> groups;  // byte order of the stems
    for_each_backup(folder, [&](const fs::directory_entry&, const ParsedBackupName& p, uint64_t bytes) {
        auto& g = groups[p.group_stem];
        g.stem = p.group_stem;
        g.count += 1;
        g.bytes += bytes;
        g.newest_ts_ms = std::max(g.newest_ts_ms, p.ts_ms);
    });
    std::vector<ProjectBackups> out;
    for (auto& [_, g] : groups) out.push_back(std::move(g));
    std::stable_sort(out.begin(), out.end(),
                     [](const ProjectBackups& a, const ProjectBackups& b) { return a.newest_ts_ms > b.newest_ts_ms; });
    return out;
}

}  // namespace qm::backups
