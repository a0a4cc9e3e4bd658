/*
 * Keeps the synced card and names packs and their small meta files in one folder, and holds the
 * opened contents in memory. ensure_loaded and ensure_names_loaded follow the same path: return
 * early if the state is filled, check that the pack exists, read its meta, read the bytes, open
 * them against the environment's keys, then set the state. Each state object guards its contents
 * with its own mutex, taken only after the file work is done. Meta parsing is strict, so one bad
 * field rejects the whole record and stops the load.
 */
#include "cardvault/store.h"

#include <limits>
#include <system_error>

#include "base/files.h"
#include "base/os_error.h"

namespace qm::cardvault {

namespace fs = std::filesystem;

namespace {

// A non-negative integer (never a fraction, even a whole one such as 3.0).
std::optional<uint64_t> as_u64(const Json& v) {
    // Tested first because is_number_integer() is also true for unsigned values:
    // 18446744073709551615 read as int64_t would turn negative and be refused below.
    if (v.is_number_unsigned()) return v.get<uint64_t>();
    if (v.is_number_integer() && v.get<int64_t>() >= 0) return static_cast<uint64_t>(v.get<int64_t>());
    return std::nullopt;
}

std::optional<uint32_t> as_u32(const Json& v) {
    auto n = as_u64(v);
    if (!n || *n > std::numeric_limits<uint32_t>::max()) return std::nullopt;
    return static_cast<uint32_t>(*n);
}

std::optional<int64_t> as_i64(const Json& v) {
    if (v.is_number_unsigned()) {
        uint64_t n = v.get<uint64_t>();
        // 9223372036854775808 is one past the signed range and would turn negative if cast
        // unchecked.
        if (n > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) return std::nullopt;
        return static_cast<int64_t>(n);
    }
    if (v.is_number_integer()) return v.get<int64_t>();
    return std::nullopt;
}

// The pointer is into j and dies with it; a non-object j acts like an absent key, so callers need
// not check the root first.
const Json* member(const Json& j, const char* key) {
    if (!j.is_object()) return nullptr;
    auto it = j.find(key);
    return it == j.end() ? nullptr : &*it;
}

std::optional<std::string> text_member(const Json& j, const char* key) {
    const Json* v = member(j, key);
    if (!v || !v->is_string()) return std::nullopt;
    return v->get<std::string>();
}

std::optional<Json> parse_json_file(const fs::path& path) {
    auto text = read_file(path);
    if (!text) return std::nullopt;
    Json j = Json::parse(*text, nullptr, /*allow_exceptions=*/false);
    if (j.is_discarded()) return std::nullopt;
    return j;
}

// Present as far as the operating system will tell; a file whose metadata
// cannot be read counts as absent.
bool file_present(const fs::path& path) {
    std::error_code ec;
    auto st = fs::status(path, ec);
    return !ec && fs::exists(st);
}

}  // namespace

nlohmann::ordered_json to_json(const VaultMeta& m) {
    nlohmann::ordered_json j;
    j["version"] = m.version;
    j["sha256"] = m.sha256;
    j["resyncAfterSecs"] = m.resync_after_secs;
    j["syncedAt"] = m.synced_at;
    return j;
}

std::optional<VaultMeta> vault_meta_from_json(const Json& j) {
    const Json* version = member(j, "version");
    const Json* resync = member(j, "resyncAfterSecs");
    auto sha = text_member(j, "sha256");
    auto synced = text_member(j, "syncedAt");
    if (!version || !resync || !sha || !synced) return std::nullopt;
    // A version of 4294967296 does not fit and voids the whole record, unlike payload_version,
    // which keeps the low bits.
    auto v = as_u32(*version);
    auto r = as_i64(*resync);
    if (!v || !r) return std::nullopt;
    return VaultMeta{*v, std::move(*sha), *r, std::move(*synced)};
}

nlohmann::ordered_json to_json(const NamesMeta& m) {
    nlohmann::ordered_json j;
    j["version"] = m.version;
    j["sha256"] = m.sha256;
    j["syncedAt"] = m.synced_at;
    return j;
}

std::optional<NamesMeta> names_meta_from_json(const Json& j) {
    const Json* version = member(j, "version");
    auto sha = text_member(j, "sha256");
    auto synced = text_member(j, "syncedAt");
    if (!version || !sha || !synced) return std::nullopt;
    auto v = as_u32(*version);
    if (!v) return std::nullopt;
    return NamesMeta{*v, std::move(*sha), std::move(*synced)};
}

bool VaultState::loaded() const {
    // The answer is a snapshot, as the lock is released on return. Functions given to with() must
    // not call back into the same state, since std::mutex is not recursive.
    return with([](const std::optional<LoadedVault>& v) { return v.has_value(); });
}

void VaultState::set(LoadedVault vault) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_vault = std::move(vault);
}

void VaultState::clear() {
    std::optional<LoadedVault> old;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        old.swap(m_vault);
    }
    // The old pack is freed here, outside the lock.
}

bool NamesState::loaded() const {
    return with([](const std::optional<Json>& c) { return c.has_value(); });
}

void NamesState::set(Json catalogue) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_catalogue = std::move(catalogue);
}

void NamesState::clear() {
    std::optional<Json> old;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        old.swap(m_catalogue);
    }
}

Result<Json> open_trusted_pack(const VaultEnv& env, std::string_view container) {
    auto opened = open_pack(container, env.pack_key_hex);
    // Only kForgedPack leads to a second try; any other error, or an empty bundled key, returns
    // the first result. When the second try runs, its result is returned, error included.
    if (opened || env.bundled_key_hex.empty() || opened.error() != kForgedPack) return opened;
    return open_pack(container, env.bundled_key_hex);
}

Result<fs::path> vault_dir(const VaultEnv& env) {
    auto base = env.app_dir();
    if (!base) return base.take_error();
    fs::path dir = *base / kVaultFolder;
    std::error_code ec;
    fs::create_directories(dir, ec);
    // create_directories returns false for a folder that already exists, so success is judged by
    // the error code alone.
    if (ec) return make_error(os_error_text(ec.value()));
    return dir;
}

Status write_store_file(const fs::path& path, std::string_view content) {
    // Replaced whole, so a reader never meets half a file. No flush: a pack
    // torn by a power cut fails its signature on the next load and the
    // interface fetches it again.
    return replace_file(path, content, Durability::Unflushed);
}

// An absent file, broken JSON and a wrongly typed field all give the same error text; only a
// failure to get the folder keeps its own.
Result<VaultMeta> read_meta(const VaultEnv& env) {
    auto dir = vault_dir(env);
    if (!dir) return dir.take_error();
    auto j = parse_json_file(*dir / kVaultMetaFile);
    if (!j) return make_error(kVaultMetaCorrupt);
    auto meta = vault_meta_from_json(*j);
    if (!meta) return make_error(kVaultMetaCorrupt);
    return std::move(*meta);
}

Status write_meta(const VaultEnv& env, const VaultMeta& meta) {
    auto dir = vault_dir(env);
    if (!dir) return dir.take_error();
    return write_store_file(*dir / kVaultMetaFile, to_json(meta).dump());
}

Result<NamesMeta> read_names_meta(const VaultEnv& env) {
    auto dir = vault_dir(env);
    if (!dir) return dir.take_error();
    auto j = parse_json_file(*dir / kNamesMetaFile);
    if (!j) return make_error(kNamesMetaCorrupt);
    auto meta = names_meta_from_json(*j);
    if (!meta) return make_error(kNamesMetaCorrupt);
    return std::move(*meta);
}

Status write_names_meta(const VaultEnv& env, const NamesMeta& meta) {
    auto dir = vault_dir(env);
    if (!dir) return dir.take_error();
    return write_store_file(*dir / kNamesMetaFile, to_json(meta).dump(2));
}

CardIndex index_by_id(const Json& cards) {
    CardIndex index;
    if (!cards.is_array()) return index;
    for (const Json& card : cards) {
        const Json* id = member(card, "id");
        if (!id) continue;
        // The card is copied, so the index does not depend on the array's lifetime. Two cards with
        // id 7 leave the later one; an id of "7" or 7.0 is skipped.
        if (auto n = as_i64(*id)) index.insert_or_assign(*n, card);
    }
    return index;
}

uint32_t payload_version(const Json& payload) {
    const Json* v = member(payload, "version");
    if (!v) return 0;
    auto n = as_u64(*v);
    // 4294967297 becomes 1, while -1, 2.5 or a string give 0.
    return n ? static_cast<uint32_t>(*n) : 0;  // the low 32 bits
}

// The version comes from the payload itself, the digest and resync interval from the caller. A
// payload lacking a section leaves that index empty.
LoadedVault build_loaded(Json payload, std::string sha256, int64_t resync_after_secs) {
    LoadedVault v;
    v.version = payload_version(payload);
    if (const Json* t = member(payload, "techniques")) v.techniques = index_by_id(*t);
    if (const Json* p = member(payload, "psych")) v.psych = index_by_id(*p);
    // Moved last, because the version and both indexes are read from payload above.
    v.catalogue = std::move(payload);
    v.sha256 = std::move(sha256);
    v.resync_after_secs = resync_after_secs;
    return v;
}

Status ensure_loaded(const VaultEnv& env, VaultState& state) {
    // A filled state is not compared with the disk; a newer pack there is seen only after clear()
    // or set().
    if (state.loaded()) return {};
    auto dir = vault_dir(env);
    if (!dir) return dir.take_error();
    const fs::path pack_path = *dir / kCardsPackFile;
    // Checked before the meta, so a folder that was never synced reports this and not corrupt
    // meta.
    if (!file_present(pack_path)) return make_error("no pack synced yet");
    auto meta = read_meta(env);
    if (!meta) return meta.take_error();
    auto bytes = read_file(pack_path);
    if (!bytes) return bytes.take_error();
    auto payload = open_trusted_pack(env, *bytes);
    if (!payload) return payload.take_error();
    // No lock spans the check and this call, so two callers that both find the state empty each
    // load the pack, and the later set() stays.
    state.set(build_loaded(std::move(*payload), std::move(meta->sha256), meta->resync_after_secs));
    return {};
}

Status ensure_names_loaded(const VaultEnv& env, NamesState& state) {
    if (state.loaded()) return {};
    auto dir = vault_dir(env);
    if (!dir) return dir.take_error();
    const fs::path pack_path = *dir / kNamesPackFile;
    if (!file_present(pack_path)) return make_error("no names pack synced yet");
    // The meta's values are not used here, but a missing or corrupt file still stops the names
    // load.
    auto meta = read_names_meta(env);
    if (!meta) return meta.take_error();
    auto bytes = read_file(pack_path);
    if (!bytes) return bytes.take_error();
    auto payload = open_trusted_pack(env, *bytes);
    if (!payload) return payload.take_error();
    state.set(std::move(*payload));
    return {};
}

}  // namespace qm::cardvault
