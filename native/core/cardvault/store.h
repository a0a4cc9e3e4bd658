#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "base/result.h"
#include "cardvault/pack.h"

namespace qm::cardvault {

// What the pack store needs from the shell; the app gives the real ones,
// tests a temporary folder, a fixed clock and a key made for the test.
struct VaultEnv {
    // The application local data folder.
    std::function<Result<std::filesystem::path>()> app_dir;
    // Whole seconds since the epoch (0 before it).
    std::function<uint64_t()> now_secs;
    // The key downloaded packs must be signed with, as 64 hexadecimal digits.
    std::string pack_key_hex;
    // The key of the packs that came with this build (made afresh by each
    // build that signs them); empty when the build brings none.
    std::string bundled_key_hex = {};
};

// Opens a container signed with either of the environment's keys: the
// download key first, then the bundled one when only the signature failed.
Result<Json> open_trusted_pack(const VaultEnv& env, std::string_view container);

inline constexpr const char* kVaultFolder = "cardvault";
inline constexpr const char* kCardsPackFile = "cards.pack";
inline constexpr const char* kVaultMetaFile = "vault-meta.json";
inline constexpr const char* kNamesPackFile = "names.pack";
inline constexpr const char* kNamesMetaFile = "names-meta.json";

inline constexpr const char* kVaultMetaCorrupt = "vault meta missing or corrupt: re-sync needed";
inline constexpr const char* kNamesMetaCorrupt = "names meta missing or corrupt — re-sync needed";

// Kept beside the card pack.
struct VaultMeta {
    uint32_t version = 0;
    std::string sha256;  // the service's digest, kept as the pack's identity
    int64_t resync_after_secs = 0;
    std::string synced_at;  // Unix seconds in decimal digits
};
nlohmann::ordered_json to_json(const VaultMeta& m);
// Every key required with its exact type; none on anything else.
std::optional<VaultMeta> vault_meta_from_json(const Json& j);

// Kept beside the names pack.
struct NamesMeta {
    uint32_t version = 0;
    std::string sha256;
    std::string synced_at;
};
nlohmann::ordered_json to_json(const NamesMeta& m);
std::optional<NamesMeta> names_meta_from_json(const Json& j);

using CardIndex = std::map<int64_t, Json>;

// The card pack in memory.
struct LoadedVault {
    std::string sha256;
    Json catalogue;  // the whole payload, unchanged
    CardIndex techniques;
    CardIndex psych;
    int64_t resync_after_secs = 0;
    uint32_t version = 0;
};

// The loaded card pack behind its own mutex. The lock is held only to look
// at or replace the contents, never while files are read or verified.
class VaultState {
public:
    bool loaded() const;
    void set(LoadedVault vault);
    void clear();
    // Runs f on the contents (empty or loaded) under the lock.
    template <class F>
    auto with(F&& f) const {
        std::lock_guard<std::mutex> lock(m_mutex);
        return f(m_vault);
    }

private:
    mutable std::mutex m_mutex;
    std::optional<LoadedVault> m_vault;
};

// The names catalogue behind its own mutex.
class NamesState {
public:
    bool loaded() const;
    void set(Json catalogue);
    void clear();
    template <class F>
    auto with(F&& f) const {
        std::lock_guard<std::mutex> lock(m_mutex);
        return f(m_catalogue);
    }

private:
    mutable std::mutex m_mutex;
    std::optional<Json> m_catalogue;
};

// "cardvault" in the data folder, created with any missing parents.
Result<std::filesystem::path> vault_dir(const VaultEnv& env);

Result<VaultMeta> read_meta(const VaultEnv& env);
Status write_meta(const VaultEnv& env, const VaultMeta& meta);
Result<NamesMeta> read_names_meta(const VaultEnv& env);
Status write_names_meta(const VaultEnv& env, const NamesMeta& meta);

// Cards by integer "id" (negative ones too); the last of equal ids wins.
// Cards without an id that fits a signed 64-bit integer are left out.
CardIndex index_by_id(const Json& cards);

// The pack's own version: a non-negative integer's low 32 bits, else 0.
uint32_t payload_version(const Json& payload);

LoadedVault build_loaded(Json payload, std::string sha256, int64_t resync_after_secs);

// Fill the state from disk when it is empty; every stored pack is verified
// again. A failure leaves the state as it was.
Status ensure_loaded(const VaultEnv& env, VaultState& state);
Status ensure_names_loaded(const VaultEnv& env, NamesState& state);

// Writes a store file whole (temporary sibling, then rename).
Status write_store_file(const std::filesystem::path& path, std::string_view content);

}  // namespace qm::cardvault
