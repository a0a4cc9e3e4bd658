#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "base/result.h"
#include "project/locks.h"

namespace qm::project {

// Renames a project file within its folder, keeping its lock rules: the new
// path, or an error whose text starts with a reason word and a colon
// ("missing:", "bad name:", "exists:", "open elsewhere:").
Result<std::string> rename_project_file(const LockEnv& env, std::string_view path, std::string_view new_name);

// Shows the file in the file manager through `reveal` (the app's launcher).
Status reveal_project_file(std::string_view path, const std::function<Status(const std::filesystem::path&)>& reveal);

}  // namespace qm::project
