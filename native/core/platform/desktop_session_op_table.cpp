/*
 * Registers two page operations that pass their input to the shared host, which holds all the
 * state; each handler copies the shared_ptr, so the host lives at least as long as the handlers
 * do.
 */
#include "platform/desktop_session_op_table.h"

#include "dispatch/command_table.h"

namespace qm::platform {

using dispatch::Answer;
using dispatch::Args;
using dispatch::CallContext;
using dispatch::Json;

void register_desktop_session_ops(dispatch::CommandTable& t, std::shared_ptr<DesktopSessionHost> host) {
    t.add_sync("plugin:window|listen_close", [host](const Args& a, const CallContext& ctx) {
        bool on = a.boolean("listen");
        // Only the main window holds a project whose work a close could lose.
        if (ctx.window_label != "main") return Answer::failure("refused: only the main window asks before closing");
        host->listen_for_close(ctx.window_label, on);
        return Answer::success();
    });
    t.add_sync("plugin:deep-link|take_handed_over", [host](const Args&, const CallContext&) {
        std::vector<std::string> urls = host->take_handed_over();
        // Null stands for nothing waiting, so the page never gets an empty list.
        return Answer::success(urls.empty() ? Json(nullptr) : Json(urls));
    });
}

}  // namespace qm::platform
