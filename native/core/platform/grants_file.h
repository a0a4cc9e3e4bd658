#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace qm::platform {

// The text of the grants file: {"version":1,"projects":[paths, newest first]}.
std::string grants_file_text(const std::vector<std::filesystem::path>& projects);

// The projects of a grants file's text, at most `limit`, in order. Anything
// that is not an absolute ".qlmr" path without NUL or ".." is passed over,
// and text that is not such a file gives none. The paths are taken as
// written: they were resolved when granted, and resolving them again would
// follow a link planted since.
std::vector<std::filesystem::path> projects_from_grants_file(std::string_view text, size_t limit);

}  // namespace qm::platform
