/*
 * Connects the card pack and names pack functions to the command table. Each handler reads what it
 * needs from the call's arguments, passes it on with the shared environment and one of the two
 * states, and turns the result into an Answer. Failures of the pack functions travel back through
 * answer_from, so the handlers hold no error handling of their own.
 */
#include "cardvault/cardvault_commands.h"

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "cardvault/catalogue.h"
#include "cardvault/pack_commands.h"
#include "dispatch/command_table.h"

namespace qm::cardvault {

using dispatch::Answer;
using dispatch::answer_from;
using dispatch::Args;
using dispatch::CallContext;

namespace {

enum class IdSign { Any, NonNegative };

// `ids`: a list of integers that fit a signed 64-bit integer; with
// NonNegative, negative ones are refused too.
std::vector<int64_t> read_ids(const Args& a, IdSign sign) {
    const char* key = "ids";
    const Json& v = a.value(key);
    // Nothing below guards against a value that is not a list, so the function counts on invalid
    // not returning.
    if (!v.is_array()) a.invalid(key, "expected a sequence, found " + dispatch::describe_json_type(v));
    std::vector<int64_t> ids;
    ids.reserve(v.size());
    for (size_t i = 0; i < v.size(); ++i) {
        const Json& e = v[i];
        const std::string at = " at index " + std::to_string(i);
        // This test must come first, because is_number_integer is also true for unsigned values.
        // Here 9223372036854775807 passes and 9223372036854775808 is refused, where a plain
        // conversion would wrap to a negative id.
        if (e.is_number_unsigned()) {
            if (e.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
                a.invalid(key, "number " + e.dump() + " is out of range" + at);
            ids.push_back(static_cast<int64_t>(e.get<uint64_t>()));
        } else if (e.is_number_integer()) {
            // With -3, Any keeps the id and NonNegative refuses the whole list.
            if (sign == IdSign::NonNegative && e.get<int64_t>() < 0)
                a.invalid(key, "expected a non-negative integer, found " + e.dump() + at);
            ids.push_back(e.get<int64_t>());
        } else if (e.is_number_float()) {
            // A number written as 3.0 is held as a float and is refused too, although its value is
            // whole.
            a.invalid(key, "expected an integer, found the number " + e.dump() + at);
        } else {
            a.invalid(key, "expected an integer, found " + dispatch::describe_json_type(e) + at);
        }
    }
    return ids;
}

// Moves the payload out of the result, as a catalogue can be large to copy.
Answer json_answer(Result<Json> r) {
    return answer_from(std::move(r), [](Json& j) { return std::move(j); });
}

}  // namespace

void register_cardvault_commands(dispatch::CommandTable& t, VaultEnv env, VaultState& vault, NamesState& names) {
    // The handlers outlive this call, so they share one constant environment by reference count;
    // the states are captured as plain pointers.
    auto e = std::make_shared<const VaultEnv>(std::move(env));
    VaultState* vs = &vault;
    NamesState* ns = &names;
    auto status_json = [](const VaultStatus& s) {
        // Json sorts its keys, so the member order set in to_json is not kept in the reply.
        return Json(to_json(s));
    };

    t.add_sync("vault_sync", [e, vs, status_json](const Args& a, const CallContext&) {
        std::string pack_b64 = a.text("packB64");
        std::string sha256 = a.text("sha256");
        int64_t resync_after_secs = a.i64("resyncAfterSecs");
        return answer_from(vault_sync(*e, *vs, pack_b64, sha256, resync_after_secs), status_json);
    });
    // A status call may load the stored pack first, so it can do more than read memory.
    t.add_sync("vault_status", [e, vs, status_json](const Args&, const CallContext&) {
        return Answer::success(status_json(vault_status(*e, *vs)));
    });
    t.add_sync("vault_get_techniques", [e, vs](const Args& a, const CallContext&) {
        // Negative ids get through here and are skipped by the lookup, whereas vault_get_psych
        // fails the whole call on one.
        return json_answer(vault_get_techniques(*e, *vs, read_ids(a, IdSign::Any)));
    });
    t.add_sync("vault_get_psych", [e, vs](const Args& a, const CallContext&) {
        return json_answer(vault_get_psych(*e, *vs, read_ids(a, IdSign::NonNegative)));
    });
    t.add_sync("vault_get_catalogue",
               [e, vs](const Args&, const CallContext&) { return json_answer(vault_get_catalogue(*e, *vs)); });
    t.add_sync("vault_clear", [e, vs](const Args&, const CallContext&) { return answer_from(vault_clear(*e, *vs)); });
    t.add_sync("names_sync", [e, ns](const Args& a, const CallContext&) {
        std::string pack_b64 = a.text("packB64");
        std::string sha256 = a.text("sha256");
        uint32_t version = a.u32("version");
        return answer_from(names_sync(*e, *ns, pack_b64, sha256, version));
    });
    t.add_sync("names_status",
               [e, ns](const Args&, const CallContext&) { return Answer::success(names_status(*e, *ns)); });
    t.add_sync("names_get_catalogue",
               [e, ns](const Args&, const CallContext&) { return json_answer(names_get_catalogue(*e, *ns)); });
    t.add_sync("names_clear", [e, ns](const Args&, const CallContext&) { return answer_from(names_clear(*e, *ns)); });
}

}  // namespace qm::cardvault
