#pragma once

#include "dispatch/command_table_fwd.h"

namespace qm::app {

class Application;

// The dialog operations of the platform table (platform/dialog_op_table.h):
// GTK file choosers and message dialogs over the calling window, answered
// when the user closes them.
void register_dialog_ops(dispatch::CommandTable& table, Application& app);

}  // namespace qm::app
