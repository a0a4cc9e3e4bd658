#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "base/result.h"

namespace qm {

namespace fs = std::filesystem;

enum class Durability { Flushed, Unflushed };

// Replaces `target` whole: writes a temporary sibling (`target` + suffix),
// optionally flushes it, and renames it over the target. The temporary name
// is never followed if it is a symbolic link (it is removed and created
// anew), an existing target keeps its permission bits, and every failure is
// an error text with nothing half-written left at the target.
Status replace_file(const fs::path& target, std::string_view content, Durability durability,
                    std::string_view tmp_suffix = ".saving.tmp");

// Reads a whole file; the OS error text on failure.
Result<std::string> read_file(const fs::path& path);

// The path's extension (text after the last dot of the last component, none
// for names like ".profile" or without a dot) without its dot.
std::string extension_of(const fs::path& path);

// ASCII lower case.
std::string ascii_lower(std::string_view s);

}  // namespace qm
