#include "backups/backup_rotation.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <vector>

#include "backups/backup_io.h"
#include "backups/backup_names.h"
#include "base/files.h"
#include "base/os_error.h"
#include "base/utf8.h"
#include "project/qlmr_guard.h"

namespace qm::backups {

namespace {

constexpr const char* kDailyTag = "daily";

Result<std::string> checked_source(std::string_view source) {
    if (has_nul(source)) return make_error(project::kNotQlmrText);
    return project::require_qlmr(source);
}

std::optional<std::string> sanitised(const std::optional<std::string>& text) {
    if (!text) return std::nullopt;
    std::string s = safe_segment(*text);
    if (s.empty()) return std::nullopt;
    return s;
}

// Deletes the oldest of `same_kind` (newest first) so that `keep` remain with
// the copy just written under the name `written`, which is never a candidate
// even when an older entry shared its name. Failed deletions are passed over.
void prune(const fs::path& dir, const std::vector<BackupEntry>& same_kind, const std::string& written, uint32_t keep) {
    std::vector<fs::path> others;
    for (const auto& e : same_kind)
        if (fs::path(e.path).filename() != written) others.push_back(file_in(dir, e));
    size_t n = std::max<uint32_t>(keep, 1);
    if (others.size() < n) return;
    size_t drop = others.size() - (n - 1);
    for (size_t i = others.size() - drop; i < others.size(); ++i) (void)::unlink(others[i].c_str());
}

// The tag and label a name will be read back with; a tag that ends in a
// hyphen before a label reads differently from how it was given, and the
// pruning must agree with the listing.
struct ReadBack {
    std::optional<std::string> tag;
    std::optional<std::string> label;
};
ReadBack read_back(const std::string& name) {
    auto p = parse_backup_name(name);
    if (!p) return {};
    return ReadBack{p->tag, p->label};
}

struct Source {
    std::optional<std::string> bytes;
    std::string read_error;
};

Source read_source(const fs::path& source) {
    auto r = read_file(source);
    if (!r) return Source{std::nullopt, r.error()};
    return Source{std::move(*r), {}};
}

bool file_exists(const fs::path& p) {
    std::error_code ec;
    return fs::exists(p, ec);
}

// What one backup call has read: the file's bytes, its group and the group's
// backups. The daily step and the regular one share it.
struct Reading {
    fs::path source;
    fs::path dir;
    Source src;
    std::string group;
    std::vector<BackupEntry> listed;
};

// The daily copy: true when it was written here (the regular step is then
// skipped); false in every other case, failures included.
bool daily_step(const BackupEnv& env, const RotateRequest& r, const Reading& in) {
    std::string day = safe_segment(*r.daily_day);
    if (day.empty() || !in.src.bytes) return false;

    std::vector<BackupEntry> dailies;
    for (const auto& e : in.listed)
        if (e.tag == kDailyTag) dailies.push_back(e);

    uint64_t now = env.now_millis();
    std::string name = backup_file_name(in.group, now, std::string(kDailyTag), day);
    std::optional<std::string> day_label = read_back(name).label;
    bool have_today = std::any_of(dailies.begin(), dailies.end(),
                                  [&](const BackupEntry& e) { return e.label == day_label; });
    if (have_today) {
        if (r.mirror_dir) (void)mirror_daily_copy(*r.mirror_dir, in.source, day);
        return false;
    }
    if (!write_backup_file(in.dir / name, *in.src.bytes)) return false;
    if (r.mirror_dir) (void)mirror_daily_copy(*r.mirror_dir, in.source, day);
    prune(in.dir, dailies, name, r.daily_keep.value_or(kDefaultDailyKeep));
    return true;
}

bool holds_back_rolling(const BackupEntry& e) { return !e.tag || (*e.tag != "last" && *e.tag != "outside"); }

}  // namespace

Result<bool> rotate_qlmr_backup(const BackupEnv& env, const RotateRequest& r) {
    QM_TRY(backups_dir(env));

    auto checked = checked_source(r.source);
    if (!checked) return checked.take_error();
    // The file is read, and its group listed, once for the daily step and the
    // regular one: a large project takes a while to read.
    Reading in;
    in.source = fs::path{*checked};
    if (!r.content) {
        if (!file_exists(in.source)) return false;
        in.src = read_source(in.source);
    }
    auto dir = backups_dir(env);
    if (!dir) return dir.take_error();
    in.dir = *dir;
    const std::string* text = r.content ? &*r.content : in.src.bytes ? &*in.src.bytes : nullptr;
    in.group = group_stem(project_stem(in.source), text ? container_of(*text) : std::nullopt);
    in.listed = read_backups(in.dir, in.group);

    if (r.daily_day && !r.tag && !r.content && daily_step(env, r, in)) return true;

    const std::string& group = in.group;
    std::vector<BackupEntry>& listed = in.listed;
    std::optional<std::string> tag = sanitised(r.tag);
    std::optional<std::string> label = tag ? sanitised(r.label) : std::nullopt;
    uint64_t now = env.now_millis();

    if (!tag && r.min_gap_ms) {
        auto ref = std::find_if(listed.begin(), listed.end(), holds_back_rolling);
        if (ref != listed.end()) {
            uint64_t since = now > ref->ts_ms ? now - ref->ts_ms : 0;
            if (since < *r.min_gap_ms) return false;
        }
    }

    std::string name = backup_file_name(group, now, tag, label);
    std::optional<std::string> kind = read_back(name).tag;
    fs::path target = in.dir / name;
    if (!text) return make_error(in.src.read_error);
    QM_TRY(write_backup_file(target, *text));

    std::vector<BackupEntry> same_kind;
    for (auto& e : listed)
        if (e.tag == kind) same_kind.push_back(std::move(e));
    prune(in.dir, same_kind, name, r.keep);
    return true;
}

std::string mirror_project_name(const fs::path& source) {
    std::string stem = source.stem().string();
    if (!is_valid_utf8(stem)) return "Project";
    std::string name = safe_segment(stem);
    // The name is a whole folder and the head of a file name: "." and ".."
    // would climb out of the mirror and a leading dot would hide the copies.
    size_t first = name.find_first_not_of(". ");
    name = first == std::string::npos ? std::string() : name.substr(first);
    return name.empty() ? "Project" : name;
}

Result<bool> mirror_daily_copy(std::string_view mirror_dir, const fs::path& source, std::string_view day) {
    if (has_nul(mirror_dir) || mirror_dir.empty()) return false;
    fs::path mirror{std::string(mirror_dir)};
    if (!mirror.is_absolute()) return false;
    for (const auto& part : mirror)
        if (part == "." || part == "..") return false;
    std::error_code ec;
    if (!fs::is_directory(mirror, ec)) return false;

    std::string name = mirror_project_name(source);
    fs::path folder = mirror / kMirrorFolder / name;
    // The copies go into real folders below the chosen one, never through a
    // link to somewhere else.
    for (const fs::path& p : {mirror / kMirrorFolder, folder})
        if (fs::is_symlink(fs::symlink_status(p, ec))) return make_error(os_error_text(ELOOP));
    fs::create_directories(folder, ec);
    if (ec) return make_error(os_error_text(ec.value()));

    fs::path target = folder / (name + " " + std::string(day) + kBackupExtension);
    std::error_code st_ec;
    if (fs::exists(fs::symlink_status(target, st_ec))) return false;
    auto bytes = read_file(source);
    if (!bytes) return bytes.take_error();
    auto written = write_new_file(target, *bytes);
    if (!written) return written.take_error();
    return *written == NewFile::Written;
}

}  // namespace qm::backups
