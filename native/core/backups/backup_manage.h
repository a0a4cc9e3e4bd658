#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backups/backup_env.h"
#include "backups/backup_names.h"
#include "base/result.h"

namespace qm::backups {

inline constexpr const char* kNotABackupText = "not a backup";

// The copies of a project, newest first: those of its bare stem and, with a
// container id, those of "<stem>@<short id>"; without one, those of every
// "<stem>@<short id>" group on this computer. Never fails: a missing folder
// or a stem that could not be a file name gives an empty list.
std::vector<BackupEntry> list_backups(const BackupEnv& env, std::string_view stem,
                                      const std::optional<std::string>& group);

// Every project with backups, newest first; empty when there is no folder.
std::vector<ProjectBackups> backups_summary(const BackupEnv& env);

// Copies a backup to the same moment tagged "outside", which ordinary work
// never prunes, and returns that copy's path. The file must lie directly in
// the backup folder (after links are resolved) and carry a backup name.
Result<std::string> protect_backup(const BackupEnv& env, std::string_view path);

// Deletes every copy whose group stem is exactly `stem`; the number deleted.
Result<uint32_t> delete_project_backups(const BackupEnv& env, std::string_view stem);

}  // namespace qm::backups
