#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "base/result.h"

namespace qm::platform {

namespace fs = std::filesystem;

// The folders the page's file operations may reach, resolved by the app.
struct FsScope {
    fs::path home;
    fs::path app_data;  // the application's local data folder
    fs::path downloads;
    fs::path documents;
    fs::path desktop;
};

enum class Access { Read, Write, MakeFolder };

// Checks a path the page gave for a file operation and returns it resolved.
// It must be absolute, hold no ".." part, and lie (after following links)
// inside the application data folder or the home folder but outside the
// home folder's hidden folders. Writes outside the data folder are limited
// to the kinds of file the application itself writes.
Result<fs::path> scoped_path(const FsScope& scope, std::string_view path, Access access);

// A file directly inside the application data folder, by bare name: no
// separator, no "..", no leading dot, no NUL.
Result<fs::path> app_data_file(const fs::path& app_data, std::string_view name);

// Whether `name` is such a bare name.
bool is_bare_name(std::string_view name);

}  // namespace qm::platform
