/*
 * Passes the page's `held` flag straight to the host and keeps no state of its own between calls.
 */
#include "platform/menu_key_ops.h"

#include "dispatch/command_table.h"

namespace qm::platform {

void register_menu_key_ops(dispatch::CommandTable& t, std::shared_ptr<MenuKeysHost> host) {
    t.add_sync("plugin:menu|hold_keys", [host](const dispatch::Args& a, const dispatch::CallContext&) {
        host->hold_menu_keys(a.boolean("held"));
        return dispatch::Answer::success();
    });
}

}  // namespace qm::platform
