/*
 * Registers the command that hands a Base64 payload and signature to verify_release_notice,
 * together with the configured keys, and returns the notice as JSON.
 */
#include "release/release_commands.h"

#include <memory>

#include "dispatch/command_table.h"
#include "release/release_notice.h"

namespace qm::release {

using dispatch::answer_from;
using dispatch::Args;
using dispatch::CallContext;

void register_release_commands(dispatch::CommandTable& t, ReleaseEnv env) {
    // Shared as const, so the key list cannot change through the handler.
    auto e = std::make_shared<const ReleaseEnv>(std::move(env));
    t.add_sync("verify_release_notice", [e](const Args& a, const CallContext&) {
        std::string payload_b64 = a.text("payloadB64");
        std::string sig_b64 = a.text("sigB64");
        return answer_from(verify_release_notice(payload_b64, sig_b64, e->trusted_keys),
                           [](const ReleaseNotice& n) { return dispatch::Json(to_json(n)); });
    });
}

}  // namespace qm::release
