/*
 * Installs, reports on and removes the card pack and the names pack, both on disk and in memory. A
 * sync decodes and verifies the pack, writes the pack file and then its meta, and replaces the
 * loaded state last. A status call tries to load a stored pack before it reports, and a clear
 * deletes the files before it empties the state. The two packs follow the same path with separate
 * files and states.
 */
#include "cardvault/pack_commands.h"

#include <filesystem>
#include <system_error>

#include "base/base64.h"

namespace qm::cardvault {

namespace fs = std::filesystem;

namespace {

Result<std::string> decode_pack(std::string_view pack_b64) {
    auto bytes = base64_decode(pack_b64);
    if (!bytes) return make_error("bad pack b64: " + bytes.error());
    return std::move(*bytes);
}

Status remove_store_files(const VaultEnv& env, const char* pack_file, const char* meta_file) {
    for (const char* name : {pack_file, meta_file}) {
        auto dir = vault_dir(env);
        if (!dir) return dir.take_error();
        std::error_code ec;
        // The error_code overload reports failure without throwing, so the second file is still
        // tried when the first cannot be removed.
        fs::remove(*dir / name, ec);  // a file that cannot go is left for the next sync to replace
    }
    return {};
}

}  // namespace

nlohmann::ordered_json to_json(const VaultStatus& s) {
    nlohmann::ordered_json j;
    j["ready"] = s.ready;
    // Absent values are written as null, so the reply has the same members whether or not a pack
    // is loaded.
    j["version"] = s.version ? nlohmann::ordered_json(*s.version) : nlohmann::ordered_json(nullptr);
    j["sha256"] = s.sha256 ? nlohmann::ordered_json(*s.sha256) : nlohmann::ordered_json(nullptr);
    j["resyncAfterSecs"] = s.resync_after_secs;
    j["techniqueCount"] = s.technique_count;
    j["psychCount"] = s.psych_count;
    return j;
}

VaultStatus status_of(const VaultState& state) {
    return state.with([](const std::optional<LoadedVault>& v) {
        VaultStatus s;
        // With nothing loaded the defaults stand: not ready, no version or hash, and zero counts.
        if (!v) return s;
        s.ready = true;
        s.version = v->version;
        s.sha256 = v->sha256;
        s.resync_after_secs = v->resync_after_secs;
        s.technique_count = v->techniques.size();
        s.psych_count = v->psych.size();
        return s;
    });
}

Result<VaultStatus> vault_sync(const VaultEnv& env, VaultState& state, std::string_view pack_b64,
                               const std::string& sha256, int64_t resync_after_secs) {
    auto bytes = decode_pack(pack_b64);
    if (!bytes) return bytes.take_error();
    auto payload = open_trusted_pack(env, *bytes);
    if (!payload) return payload.take_error();

    auto dir = vault_dir(env);
    if (!dir) return dir.take_error();
    QM_TRY(write_store_file(*dir / kCardsPackFile, *bytes));
    // The version is read from the payload here, before the payload is moved into the state below.
    VaultMeta meta{payload_version(*payload), sha256, resync_after_secs, std::to_string(env.now_secs())};
    QM_TRY(write_meta(env, meta));

    // Comes after both writes, so when one fails the call returns with the earlier pack still
    // loaded.
    state.set(build_loaded(std::move(*payload), sha256, resync_after_secs));
    return status_of(state);
}

Status names_sync(const VaultEnv& env, NamesState& state, std::string_view pack_b64, const std::string& sha256,
                  uint32_t version) {
    auto bytes = decode_pack(pack_b64);
    if (!bytes) return bytes.take_error();
    auto payload = open_trusted_pack(env, *bytes);
    if (!payload) return payload.take_error();

    auto dir = vault_dir(env);
    if (!dir) return dir.take_error();
    QM_TRY(write_store_file(*dir / kNamesPackFile, *bytes));
    QM_TRY(write_names_meta(env, NamesMeta{version, sha256, std::to_string(env.now_secs())}));

    // The names payload is kept as it is; unlike the cards, it gets no index by id.
    state.set(std::move(*payload));
    return {};
}

VaultStatus vault_status(const VaultEnv& env, VaultState& state) {
    (void)ensure_loaded(env, state);  // a pack that cannot be had reports not ready
    // Reads the state whatever the load gave, so a failed load shows as ready being false and its
    // reason is dropped.
    return status_of(state);
}

// True when the names are loaded once the call returns, whether they were before or had to be read
// now.
bool names_status(const VaultEnv& env, NamesState& state) { return ensure_names_loaded(env, state).ok(); }

Status vault_clear(const VaultEnv& env, VaultState& state) {
    // Fails only when the folder cannot be determined, and then the loaded pack stays in the
    // state.
    QM_TRY(remove_store_files(env, kCardsPackFile, kVaultMetaFile));
    state.clear();
    return {};
}

Status names_clear(const VaultEnv& env, NamesState& state) {
    QM_TRY(remove_store_files(env, kNamesPackFile, kNamesMetaFile));
    state.clear();
    return {};
}

}  // namespace qm::cardvault
