#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "dispatch/command_table_fwd.h"

namespace qm::platform {

// What the page of "main" tells the shell about closing, and where the
// documents handed over while running wait for it. The app implements it
// over GTK and the session bus; tests fake it.
class DesktopSessionHost {
public:
    virtual ~DesktopSessionHost() = default;

    // While on, a close of the window is stopped and the page is asked
    // ("host-close-requested"); the page then destroys the window itself.
    virtual void listen_for_close(std::string_view label, bool on) = 0;
    // The file URLs handed over since the last call, oldest first; taking
    // them empties the list.
    virtual std::vector<std::string> take_handed_over() = 0;
};

// Registers "plugin:window|listen_close" {listen} (only "main" asks before
// it closes) and "plugin:deep-link|take_handed_over" (the URLs, or null).
void register_desktop_session_ops(dispatch::CommandTable& table, std::shared_ptr<DesktopSessionHost> host);

}  // namespace qm::platform
