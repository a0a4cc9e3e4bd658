/*
 * Saves a project file by passing its path through require_qlmr and handing the checked copy to
 * replace_file; a refused path returns before anything is written.
 */
#include "project/atomic_write.h"

#include <filesystem>

#include "base/files.h"
#include "project/qlmr_guard.h"

namespace qm::project {

Status save_file_atomic(std::string_view path, std::string_view content) {
    auto checked = require_qlmr(path);
    if (!checked) return checked.take_error();
    std::filesystem::path target{*checked};
    if (target.parent_path().empty() || target == target.root_path())
        return make_error("target has no parent directory");
    return replace_file(target, content, Durability::Flushed);
}

}  // namespace qm::project
