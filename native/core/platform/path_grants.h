#pragma once

#include <cstddef>
#include <filesystem>
#include <mutex>
#include <string_view>
#include <vector>

#include "base/result.h"

namespace qm::platform {

namespace fs = std::filesystem;

// The file in the data folder that keeps the project grants between runs.
// Its leading dot keeps it out of the page's bare-name data files, and the
// file scope refuses it (and its temporaries) to every path operation.
inline constexpr const char* kGrantsFileName = ".granted-paths.json";

// Projects are kept across runs, twice the twelve Open Recent lists; other
// chosen files (exports, imports) only for the run. The oldest go first.
inline constexpr size_t kMaxProjectGrants = 24;
inline constexpr size_t kMaxFileGrants = 24;

// The paths the person handed to the shell: picked in a native Open or Save
// dialog, or given at launch. Each widens the page's file reach by exactly
// that one path, stored with its links followed as they were when it was
// granted; nothing the page sends adds one. Safe to use from any thread.
class PathGrants {
public:
    // Takes the project grants kept in `file` (a missing or unreadable file
    // gives none) and keeps every later change there.
    void keep_in(const fs::path& file);

    // Grants `path` as the person chose it (a ".qlmr" file is a project).
    // Refused for a path that is not absolute or holds NUL or ".."; an error
    // also when the grant holds for this run but could not be kept.
    Status grant(std::string_view path);

    // Whether a resolved path is exactly a granted one.
    bool covers(const fs::path& resolved) const;

    // The project grants, newest first.
    std::vector<fs::path> projects() const;

private:
    Status save_locked() const;

    mutable std::mutex m_mutex;
    std::vector<fs::path> m_projects;
    std::vector<fs::path> m_files;
    fs::path m_file;
};

}  // namespace qm::platform
