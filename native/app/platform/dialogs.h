#pragma once

#include "dispatch/command_table.h"

namespace qm::app {

class Application;

// "plugin:dialog|open", "plugin:dialog|save" and "plugin:dialog|message":
// GTK file choosers and message dialogs over the calling window, answered
// when the user closes them.
void register_dialog_ops(dispatch::CommandTable& table, Application& app);

}  // namespace qm::app
