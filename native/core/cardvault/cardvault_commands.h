#pragma once

#include "cardvault/store.h"
#include "dispatch/command_table_fwd.h"

namespace qm::cardvault {

// vault_sync, vault_status, vault_get_techniques, vault_get_psych,
// vault_get_catalogue, vault_clear, names_sync, names_status,
// names_get_catalogue and names_clear. The two states belong to the caller
// and must outlive the table.
void register_cardvault_commands(dispatch::CommandTable& table, VaultEnv env, VaultState& vault, NamesState& names);

}  // namespace qm::cardvault
