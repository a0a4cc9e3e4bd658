#pragma once

#include "dispatch/command_table.h"

namespace qm::app {

class Application;

// "plugin:window|…" (the guide and dashboard windows and what a page may do
// to a window), "plugin:event|emit_to", "plugin:opener|…" and
// "plugin:deep-link|get_current".
void register_window_ops(dispatch::CommandTable& table, Application& app);

}  // namespace qm::app
