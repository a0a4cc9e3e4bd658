/*
 * Runs the cardvault commands through a real command table, over a data folder chosen by the test.
 * A VaultRun registers the commands with its own states; run() sends one call, and the sync
 * helpers sign a payload with the publisher's key, encode it and send it through run(). A second
 * VaultRun on the same folder starts with empty states and finds only what the first left on disk.
 */
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "base/base64.h"
#include "cardvault/cardvault_commands.h"
#include "cardvault/pack_fixture.h"
#include "support/call.h"
#include "support/temp_dir.h"

namespace qm::test {

inline constexpr uint64_t kSyncNow = 1'700'000'000;

// One run of the shell: its own states and command table over a data folder
// that later runs can share.
struct VaultRun {
    const std::filesystem::path data;
    cardvault::VaultState vault;
    cardvault::NamesState names;
    dispatch::CommandTable table;

    explicit VaultRun(std::filesystem::path data_dir) : data(std::move(data_dir)) {
        cardvault::VaultEnv env;
        // Holds its own copy of the path, so the callback does not depend on the address of this
        // object.
        env.app_dir = [d = data]() -> Result<std::filesystem::path> {
            return d;
        };
        env.now_secs = [] {
            return kSyncNow;
        };
        env.pack_key_hex = publisher_key().public_hex();
        cardvault::register_cardvault_commands(table, env, vault, names);
    }

    dispatch::Answer run(const std::string& name, const dispatch::Json& args = dispatch::Json::object()) {
        auto a = call(table, name, args);
        // A mistyped command name ends the test here instead of passing as a failed answer.
        if (!a) throw std::runtime_error("unknown command " + name);
        return *a;
    }

    // The default resync time is kSyncNow plus 86400 seconds, one day ahead.
    dispatch::Answer sync_cards(const dispatch::Json& payload, const std::string& sha = "digest-1",
                                int64_t resync = 1'700'086'400) {
        return run("vault_sync", {{"packB64", base64_encode(make_pack(publisher_key(), payload))},
                                  {"sha256", sha},
                                  {"resyncAfterSecs", resync}});
    }

    dispatch::Answer sync_names(const dispatch::Json& payload, uint32_t version = 1) {
        return run("names_sync", {{"packB64", base64_encode(make_pack(publisher_key(), payload))},
                                  {"sha256", "names-digest"},
                                  {"version", version}});
    }

    std::filesystem::path file(const std::string& name) const { return data / cardvault::kVaultFolder / name; }
};

}  // namespace qm::test
