#pragma once

#include <functional>

#include "base/result.h"
#include "dispatch/command_table_fwd.h"
#include "platform/fs_scope.h"

namespace qm::platform {

// Resolves the scope at call time (the data folder may be unknown).
using ScopeProvider = std::function<Result<FsScope>()>;

// Registers the page's file operations ("plugin:fs|…", "plugin:appdata|…",
// "plugin:path|…") and the application-information ones ("plugin:app|…").
void register_fs_ops(dispatch::CommandTable& table, ScopeProvider scope);

}  // namespace qm::platform
