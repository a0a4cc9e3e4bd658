#pragma once

#include "dispatch/command_table_fwd.h"

namespace qm::app {

class Application;

// The window, event, opener and launch-document operations of the platform
// table (platform/window_op_table.h) over the application's GTK windows.
void register_window_ops(dispatch::CommandTable& table, Application& app);

}  // namespace qm::app
