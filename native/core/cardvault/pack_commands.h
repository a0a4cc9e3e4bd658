#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "base/result.h"
#include "cardvault/store.h"

namespace qm::cardvault {

// The card pack as the commands report it.
struct VaultStatus {
    bool ready = false;
    std::optional<uint32_t> version;
    std::optional<std::string> sha256;
    int64_t resync_after_secs = 0;
    uint64_t technique_count = 0;  // distinct technique ids
    uint64_t psych_count = 0;      // distinct psychology-card ids
};
nlohmann::ordered_json to_json(const VaultStatus& s);

// What the state holds right now; nothing is loaded.
VaultStatus status_of(const VaultState& state);

// Verifies a downloaded card pack, stores it with its meta and makes it the
// loaded one. Nothing is written before the signature holds.
Result<VaultStatus> vault_sync(const VaultEnv& env, VaultState& state, std::string_view pack_b64,
                               const std::string& sha256, int64_t resync_after_secs);

// The same for the names pack, whose version comes from the caller.
Status names_sync(const VaultEnv& env, NamesState& state, std::string_view pack_b64, const std::string& sha256,
                  uint32_t version);

// Loads a pack stored by an earlier run when it can; never fails.
VaultStatus vault_status(const VaultEnv& env, VaultState& state);
bool names_status(const VaultEnv& env, NamesState& state);

// Deletes the pack and its meta (a missing file is no error) and empties
// the state.
Status vault_clear(const VaultEnv& env, VaultState& state);
Status names_clear(const VaultEnv& env, NamesState& state);

}  // namespace qm::cardvault
