#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "base/result.h"

namespace qm::platform {

namespace fs = std::filesystem;

class PathGrants;

// The folders the page's file operations may reach, resolved by the app.
struct FsScope {
    fs::path home;
    fs::path app_data;  // the application's local data folder
    fs::path downloads;
    fs::path documents;
    fs::path desktop;
    // The paths the person handed to the shell, reachable wherever they lie;
    // none when unset.
    std::shared_ptr<const PathGrants> grants;
};

enum class Access { Read, Write, MakeFolder };

// Checks a path the page gave for a file operation and returns it resolved.
// It must be absolute, hold no ".." part, and lie (after following links)
// inside the application data folder or the home folder but outside the
// home folder's hidden folders, or be one of the granted paths. Writes
// outside the data folder are limited to the kinds of file the application
// itself writes. The shell's own file of grants is out of reach.
Result<fs::path> scoped_path(const FsScope& scope, std::string_view path, Access access);

// The first checks of every path from outside: not empty, no NUL, absolute,
// no ".." part. Returns the path as given.
Result<fs::path> absolute_plain_path(std::string_view path);

// A path with its links followed, as far as it exists (the rest appended).
fs::path resolved_path(const fs::path& p);

// A file directly inside the application data folder, by bare name: no
// separator, no "..", no leading dot, no NUL.
Result<fs::path> app_data_file(const fs::path& app_data, std::string_view name);

// Whether `name` is such a bare name.
bool is_bare_name(std::string_view name);

}  // namespace qm::platform
