#pragma once

#include <filesystem>
#include <functional>

#include "base/result.h"
#include "dispatch/command_table_fwd.h"
#include "project/locks.h"

namespace qm::project {

// What the project-file commands need from the app.
struct ProjectCommandEnv {
    LockEnv locks;
    // Shows a file selected in the file manager.
    std::function<Status(const std::filesystem::path&)> reveal;
    // Opens a file with the desktop's default application for its type.
    std::function<Status(const std::filesystem::path&)> open_default;
};

// save_file_atomic, the four lock commands, rename_project_file,
// reveal_project_file and open_file_with_default_app.
void register_project_commands(dispatch::CommandTable& table, ProjectCommandEnv env);

}  // namespace qm::project
