/*
 * Keeps two newest-first lists of resolved paths under one mutex: projects, which are written to
 * m_file, and other files, which live in memory. grant resolves a path and puts it in the list its
 * extension picks; covers looks in both. keep_in belongs before the first grant, because it
 * replaces the project list with what the file holds.
 */
#include "platform/path_grants.h"

#include <algorithm>
#include <system_error>

#include "base/files.h"
#include "platform/fs_scope.h"
#include "platform/grants_file.h"

namespace qm::platform {

namespace {

// Puts `p` first, dropping an older copy of it and whatever falls past `limit`.
void put_first(std::vector<fs::path>& list, const fs::path& p, size_t limit) {
    // With A, B, C in the list, granting C gives C, A, B. `p` must not refer into `list`, because
    // erasing moves the elements.
    list.erase(std::remove(list.begin(), list.end(), p), list.end());
    list.insert(list.begin(), p);
    if (list.size() > limit) list.resize(limit);
}

}  // namespace

void PathGrants::keep_in(const fs::path& file) {
    std::lock_guard lock(m_mutex);
    m_file = file;
    auto text = read_file(file);
    m_projects = text ? projects_from_grants_file(*text, kMaxProjectGrants) : std::vector<fs::path>{};
}

Status PathGrants::grant(std::string_view path) {
    auto checked = absolute_plain_path(path);
    if (!checked) return checked.take_error();
    fs::path real = resolved_path(*checked);
    std::lock_guard lock(m_mutex);
    // Judged on the resolved path, so a link without the extension that leads to a ".qlmr" file
    // counts as a project.
    if (ascii_lower(extension_of(real)) != "qlmr") {
        put_first(m_files, real, kMaxFileGrants);
        return {};
    }
    put_first(m_projects, real, kMaxProjectGrants);
    return save_locked();
}

bool PathGrants::covers(const fs::path& resolved) const {
    std::lock_guard lock(m_mutex);
    auto has = [&](const std::vector<fs::path>& list) {
        return std::find(list.begin(), list.end(), resolved) != list.end();
    };
    return has(m_projects) || has(m_files);
}

std::vector<fs::path> PathGrants::projects() const {
    std::lock_guard lock(m_mutex);
    return m_projects;
}

// The caller must hold m_mutex; locking it again here could deadlock, as std::mutex is not
// recursive.
Status PathGrants::save_locked() const {
    // Until keep_in names a file there is nowhere to save, which counts as success.
    if (m_file.empty()) return {};
    std::string text = grants_file_text(m_projects);
    if (replace_file(m_file, text, Durability::Flushed)) return {};
    // The data folder may not exist yet on a first run.
    std::error_code ec;
    fs::create_directories(m_file.parent_path(), ec);
    auto again = replace_file(m_file, text, Durability::Flushed);
    if (!again) return make_error("the granted paths were not kept: " + again.error());
    return {};
}

}  // namespace qm::platform
