#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "backups/backup_env.h"
#include "base/result.h"

namespace qm::backups {

inline constexpr const char* kMirrorFolder = "Quillmere Backups";
inline constexpr uint32_t kDefaultDailyKeep = 30;

// The arguments of one rotation, as the page sends them.
struct RotateRequest {
    std::string source;
    uint32_t keep = 10;  // 0 counts as 1
    std::optional<std::string> tag;
    std::optional<std::string> label;
    std::optional<uint64_t> min_gap_ms;
    std::optional<std::string> content;
    std::optional<std::string> daily_day;
    std::optional<uint32_t> daily_keep;
    std::optional<std::string> mirror_dir;
};

// Takes one backup of the project at `source`: the day's daily copy when one
// is due, otherwise a rolling or tagged copy, then prunes older copies of the
// same kind. True when a copy was written, false when none was due by rule.
// Nothing is pruned before the new copy is whole on disk, and the copy just
// written is never among the pruned.
Result<bool> rotate_qlmr_backup(const BackupEnv& env, const RotateRequest& request);

// The mirror's name for a project: its stem made into a folder name that
// cannot climb or hide, or "Project".
std::string mirror_project_name(const std::filesystem::path& source);

// Copies the project file to "<mirror>/Quillmere Backups/<name>/<name> <day>.qlmr"
// unless that copy exists. False when there is nothing to do (no usable
// mirror folder, or the day's copy is there); the mirror is never pruned and
// nothing in it is replaced.
Result<bool> mirror_daily_copy(std::string_view mirror_dir, const std::filesystem::path& source, std::string_view day);

}  // namespace qm::backups
