#pragma once

#include <string_view>

#include "base/result.h"

namespace qm::project {

// Replaces a project file whole and durably: a temporary sibling named after
// the target plus ".saving.tmp" is written, flushed, renamed over the target,
// and the folder is flushed. A crash leaves the old file or the new one.
Status save_file_atomic(std::string_view path, std::string_view content);

}  // namespace qm::project
