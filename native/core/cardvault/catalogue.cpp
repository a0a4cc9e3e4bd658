/*
 * Answers read requests from the loaded packs. Each reader first has the pack loaded if need be,
 * then works on it inside the state's with callback and returns copies, so no reference to the
 * loaded data leaves the callback. The catalogue carries shortened cards, and look_up supplies the
 * full ones by id.
 */
#include "cardvault/catalogue.h"

namespace qm::cardvault {

namespace {

// A missing or malformed list gives an empty array, so readers can loop over it without a check.
// An element that is not an object becomes an empty object, which keeps the positions of the
// others.
Json slim_list(const Json* cards, std::span<const char* const> keys) {
    Json out = Json::array();
    if (!cards || !cards->is_array()) return out;
    for (const Json& card : *cards) out.push_back(slim_card(card, keys));
    return out;
}

// The member pointer chooses which index of the vault is searched, so techniques and psychology
// cards share one path.
Result<Json> look_up(const VaultEnv& env, VaultState& state, const std::vector<int64_t>& ids,
                     CardIndex LoadedVault::*index) {
    QM_TRY(ensure_loaded(env, state));
    return state.with([&](const std::optional<LoadedVault>& v) -> Result<Json> {
        // Loading and reading are separate steps, so the state is checked again here before it is
        // dereferenced.
        if (!v) return make_error(kVaultNotLoaded);
        const CardIndex& cards = (*v).*index;
        Json out = Json::array();
        // With only card 7 in the index, the ids 7, 99, -1, 7 return card 7 twice and nothing for
        // the others.
        for (int64_t id : ids) {
            // Negative ids name no library card, whatever the index holds.
            if (id < 0) continue;
            auto it = cards.find(id);
            if (it != cards.end()) out.push_back(it->second);
        }
        return out;
    });
}

}  // namespace

Json slim_card(const Json& card, std::span<const char* const> keys) {
    Json out = Json::object();
    if (!card.is_object()) return out;
    for (const char* key : keys) {
        auto it = card.find(key);
        if (it != card.end()) out[key] = *it;
    }
    return out;
}

Result<Json> vault_get_catalogue(const VaultEnv& env, VaultState& state) {
    QM_TRY(ensure_loaded(env, state));
    return state.with([](const std::optional<LoadedVault>& v) -> Result<Json> {
        if (!v) return make_error(kVaultNotLoaded);
        const Json& catalogue = v->catalogue;
        // Copied member by member so the full card lists are never copied
        // only to be thrown away. A payload that is not an object has no
        // members to keep; the reply is still the catalogue object callers
        // read, with no cards.
        Json out = Json::object();
        if (catalogue.is_object()) {
            for (auto it = catalogue.begin(); it != catalogue.end(); ++it)
                if (it.key() != "techniques" && it.key() != "psych") out[it.key()] = it.value();
        }
        // Points into the loaded catalogue without copying; the pointer is only good inside this
        // callback.
        auto member = [&](const char* key) -> const Json* {
            if (!catalogue.is_object()) return nullptr;
            auto it = catalogue.find(key);
            return it == catalogue.end() ? nullptr : &*it;
        };
        // Both lists are set even when the payload lacks them, so the reply has them in every
        // case.
        out["techniques"] = slim_list(member("techniques"), kSlimTechniqueKeys);
        out["psych"] = slim_list(member("psych"), kSlimPsychKeys);
        return out;
    });
}

Result<Json> vault_get_techniques(const VaultEnv& env, VaultState& state, const std::vector<int64_t>& ids) {
    return look_up(env, state, ids, &LoadedVault::techniques);
}

Result<Json> vault_get_psych(const VaultEnv& env, VaultState& state, const std::vector<int64_t>& ids) {
    return look_up(env, state, ids, &LoadedVault::psych);
}

Result<Json> names_get_catalogue(const VaultEnv& env, NamesState& state) {
    QM_TRY(ensure_names_loaded(env, state));
    return state.with([](const std::optional<Json>& c) -> Result<Json> {
        if (!c) return make_error(kNamesNotLoaded);
        // Copies the whole catalogue, since the state keeps its own for later calls.
        return *c;
    });
}

}  // namespace qm::cardvault
