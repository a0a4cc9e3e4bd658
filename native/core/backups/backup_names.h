#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "backups/backup_env.h"
#include "base/result.h"

namespace qm::backups {

namespace fs = std::filesystem;

inline constexpr const char* kBackupsFolder = "Backups";
inline constexpr const char* kBackupExtension = ".qlmr";
// The longest file name the usual file systems accept, in bytes.
inline constexpr size_t kMaxFileNameBytes = 255;
// The stem part of a group stem is kept to this many bytes, so that every
// backup name of the project fits in a file name with room for its tag.
inline constexpr size_t kMaxStemBytes = 120;
inline constexpr size_t kMaxTagBytes = 60;

// One backup file as the listing reports it.
struct BackupEntry {
    std::string path;
    uint64_t ts_ms = 0;
    std::optional<std::string> tag;
    std::optional<std::string> label;
    uint64_t bytes = 0;
};
nlohmann::ordered_json to_json(const BackupEntry& e);

// The backups of one group stem, as the summary reports them.
struct ProjectBackups {
    std::string stem;
    uint32_t count = 0;
    uint64_t bytes = 0;
    uint64_t newest_ts_ms = 0;
};
nlohmann::ordered_json to_json(const ProjectBackups& p);

// A backup file name taken apart.
struct ParsedBackupName {
    std::string group_stem;
    std::string ts_text;  // the digits as they stand in the name
    uint64_t ts_ms = 0;
    std::optional<std::string> tag;
    std::optional<std::string> label;
};

// "<data folder>/Backups", created with any missing parents on every call.
Result<fs::path> backups_dir(const BackupEnv& env);

// Any text made into a piece of a file name that can never hold the "--"
// separator: characters other than letters, numbers, space, "." and "_"
// become "-", outer spaces go, hyphen runs fold to one, at most 40 characters.
std::string safe_segment(std::string_view text);

// The first 8 ASCII letters and digits of a container id.
std::string short_container_id(std::string_view container_id);

// "<stem>@<short container id>", or the stem alone without a usable id. The
// stem is escaped where it would otherwise be mistaken for part of a backup
// name or for another project's group ("%", "@", a leading ".", a hyphen
// after a hyphen and a last hyphen become %XX) and a stem that would not
// leave room for the rest of a name is cut and given a digest of the whole.
// Ordinary stems ("Novel", "Café", "Act-One") are kept as they are.
std::string group_stem(std::string_view stem, const std::optional<std::string>& container_id);

// The "containerId" of a project file's text: none unless the text is one
// valid JSON value whose top-level object has a non-empty string there.
std::optional<std::string> container_of(std::string_view text);

// The project file's stem as backups name it: its file name without the
// extension, or "project" when that is empty or not valid text.
std::string project_stem(const fs::path& source);

// The moment as it stands in a name: decimal, at least 13 digits.
std::string format_ts(uint64_t ts_ms);

// "<group>--<ts>[--<tag>[--<label>]].qlmr", never longer than a file name may
// be: the tag is kept to kMaxTagBytes and the label cut to what is left.
std::string backup_file_name(std::string_view group, uint64_t ts_ms, const std::optional<std::string>& tag,
                             const std::optional<std::string>& label);

// The one reading of a backup name that every reader shares: it must end
// with ".qlmr" and be valid text; the group stem is everything before the
// first "--" that is followed by 13 to 20 digits (fitting in 64 bits) and
// then the end or another "--"; after that, the tag runs to the next "--" and
// the label is the rest; empty parts are absent.
std::optional<ParsedBackupName> parse_backup_name(std::string_view file_name);

// The backups of exactly one group stem in `folder`, newest first (stable).
// Only regular files count; an unreadable folder gives an empty list.
std::vector<BackupEntry> read_backups(const fs::path& folder, std::string_view group);

// Every group stem with backups in `folder`, newest first, ties in byte order
// of their stems.
std::vector<ProjectBackups> backups_summary_in(const fs::path& folder);

// The entry's file in `folder`, by its name: `path` is for showing and may
// differ from the real path where the folder's path is not valid text.
fs::path file_in(const fs::path& folder, const BackupEntry& e);

// True when `stem` could name backups at all: non-empty valid text without a
// folder separator or NUL. Stems from the page that fail match nothing.
bool usable_stem(std::string_view stem);

// The entries of `folder` whose group stem passes `keep`, newest first.
std::vector<BackupEntry> collect_backups(const fs::path& folder,
                                         const std::function<bool(std::string_view group)>& keep);

}  // namespace qm::backups
