#pragma once

#include "base/result.h"
#include "dispatch/command_table_fwd.h"

namespace qm::app {

class Application;

// The menu-state commands, the shortcut commands, the zoom command and the
// two window-sizing commands.
void register_menu_and_window_commands(dispatch::CommandTable& table, Application& app);

// The launch steps of the menu, run by the setup step in this order.
// Reads "shortcuts.json" of the configuration folder into the shortcuts
// state (the defaults when it cannot be used).
void load_shortcuts(Application& app);
// Builds the bar above the main window's web view, with its accelerators,
// and fills the menu records. Never rebuilt afterwards.
Status build_menu_bar(Application& app);
// From now on a chosen item reaches the interface.
void register_menu_handler(Application& app);

}  // namespace qm::app
