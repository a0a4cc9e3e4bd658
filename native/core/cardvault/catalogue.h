#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "base/result.h"
#include "cardvault/store.h"

namespace qm::cardvault {

// The members a technique keeps in the catalogue's slim list.
inline constexpr std::array<const char*, 17> kSlimTechniqueKeys{
    "id",           "categoryId",  "name",           "techniqueNumber",
    "definition",   "pacingDelta", "cognitiveLoad",  "powerSuspense",
    "powerEmpathy", "powerLogic",  "difficultyTier", "categoryName",
    "storyStage",   "craftLens",   "lensColor",      "relatedTechniques",
    "aliases"};

// The members a psychology card keeps in the catalogue's slim list.
inline constexpr std::array<const char*, 14> kSlimPsychKeys{
    "id",      "cardNum",   "lensName",   "lensColor",     "level",        "title",      "subtitle",
    "thinker", "intensity", "definition", "powerSuspense", "powerEmpathy", "powerLogic", "aliases"};

inline constexpr const char* kVaultNotLoaded = "vault not loaded";
inline constexpr const char* kNamesNotLoaded = "names not loaded";

// A new object with a copy of each listed member the card has (a missing
// member stays missing); an empty object for a card that is not an object.
Json slim_card(const Json& card, std::span<const char* const> keys);

// The whole card catalogue with "techniques" and "psych" cut to slim cards.
Result<Json> vault_get_catalogue(const VaultEnv& env, VaultState& state);

// Full technique records for the ids the pack knows, in request order;
// unknown and negative ids are skipped, repeated ids repeat.
Result<Json> vault_get_techniques(const VaultEnv& env, VaultState& state, const std::vector<int64_t>& ids);

// Full psychology cards for the ids the pack knows, in request order;
// unknown ids are skipped, repeated ids repeat.
Result<Json> vault_get_psych(const VaultEnv& env, VaultState& state, const std::vector<int64_t>& ids);

// The whole names catalogue.
Result<Json> names_get_catalogue(const VaultEnv& env, NamesState& state);

}  // namespace qm::cardvault
