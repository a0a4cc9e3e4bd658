#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"
#include "config/app_config.h"
#include "dispatch/command_table_fwd.h"
#include "dispatch/json_fwd.h"
#include "platform/fs_ops.h"

namespace qm::platform {

// StartDragging moves the window with the pointer while the pressed button
// is held, as a title bar does.
enum class WindowAction { Show, Focus, Unminimize, Close, Destroy, StartDragging };

// What the window, event, opener and launch-document operations need of the
// windowing side. The app implements it over GTK; tests fake it. Windows are
// named by label; a method given a label with no window does nothing.
class WindowOpsHost {
public:
    virtual ~WindowOpsHost() = default;

    virtual bool window_exists(std::string_view label) = 0;
    virtual void create_window(const config::WindowConfig& cfg) = 0;
    virtual void act(std::string_view label, WindowAction action) = 0;
    virtual void set_keep_above(std::string_view label, bool on) = 0;
    // The application's colour scheme: dark, light, or the desktop's (nullopt).
    virtual void set_dark_theme(std::optional<bool> dark) = 0;
    virtual void emit(std::string_view label, std::string_view event, const dispatch::Json& payload) = 0;
    // Opens a web or mail address in the desktop's handler.
    virtual Status open_url(std::string_view url) = 0;
    // Shows the file selected in the file manager.
    virtual Status reveal(const std::filesystem::path& path) = 0;
    // The documents the process was launched with, as file URLs.
    virtual std::vector<std::string> launch_document_urls() = 0;
};

// Registers "plugin:window|…" (the guide and dashboard windows and what a
// page may do to a window), "plugin:event|emit_to", "plugin:opener|…" and
// "plugin:deep-link|get_current". `scope` bounds what may be revealed.
void register_window_ops(dispatch::CommandTable& table, std::shared_ptr<WindowOpsHost> host, ScopeProvider scope);

}  // namespace qm::platform
