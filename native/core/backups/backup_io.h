#pragma once

#include <filesystem>
#include <string_view>

#include "base/result.h"

namespace qm::backups {

// Writes a backup whole and durably: a temporary sibling is written, flushed
// and renamed over `target`, so a crash leaves either no file or a whole one.
Status write_backup_file(const std::filesystem::path& target, std::string_view bytes);

enum class NewFile { Written, AlreadyThere };

// Like write_backup_file, but never replaces anything at `target` (a file, a
// folder or a link, even a dangling one): AlreadyThere when a name is taken.
Result<NewFile> write_new_file(const std::filesystem::path& target, std::string_view bytes);

// True when the path holds a NUL byte: the system would act on a shorter
// path than the one that was checked.
bool has_nul(std::string_view path);

}  // namespace qm::backups
