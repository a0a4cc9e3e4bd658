#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"

namespace qm::exchange {

// One entry of a package: a path relative to the package folder ("/" as
// separator; a trailing "/" names a folder) and, for a file, its text.
struct PackageFile {
    std::string path;
    std::string content;
};

inline constexpr const char* kNotScrivPathText = "not a .scriv path";
inline constexpr const char* kNoParentText = "target has no parent directory";
inline constexpr const char* kNoNameText = "target has no name";
inline constexpr const char* kUnsafeEntryPrefix = "unsafe path in package: ";

// Moves a folder from one name to another; the OS error text on failure.
using RenameFn = std::function<Status(const std::filesystem::path& from, const std::filesystem::path& to)>;

// rename(2).
Status rename_path(const std::filesystem::path& from, const std::filesystem::path& to);

// Writes the whole package beside `path` (an absolute path ending in
// ".scriv", any case) in "<name>.saving.tmp" and swaps it in, setting an
// existing package aside as "<name>.replaced.tmp" until the new one is in
// place. A failure at any step leaves an existing package as it was (put
// back by rename when the last swap fails) and removes the staging folder.
Status write_scriv_package(std::string_view path, const std::vector<PackageFile>& files,
                           const RenameFn& rename = rename_path);

}  // namespace qm::exchange
