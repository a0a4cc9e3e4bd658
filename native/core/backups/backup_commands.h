#pragma once

#include "backups/backup_env.h"
#include "dispatch/command_table_fwd.h"

namespace qm::backups {

// rotate_qlmr_backup, protect_backup, list_backups, backups_summary and
// delete_project_backups.
void register_backup_commands(dispatch::CommandTable& table, BackupEnv env);

}  // namespace qm::backups
