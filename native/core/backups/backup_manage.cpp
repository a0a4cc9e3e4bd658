#include "backups/backup_manage.h"

#include <unistd.h>

#include <algorithm>

#include "backups/backup_io.h"
#include "base/files.h"
#include "base/os_error.h"
#include "base/utf8.h"

namespace qm::backups {

namespace {

// "<base>@" followed by 1 to 8 ASCII letters and digits: the group of one of
// the project's namespaces, and nothing that merely starts like it.
bool is_namespace_group_of(std::string_view group, std::string_view base) {
    if (group.size() <= base.size() + 1 || !group.starts_with(base) || group[base.size()] != '@') return false;
    std::string_view id = group.substr(base.size() + 1);
    return id.size() <= 8 && std::all_of(id.begin(), id.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
           });
}

}  // namespace

std::vector<BackupEntry> list_backups(const BackupEnv& env, std::string_view stem,
                                      const std::optional<std::string>& group) {
    auto dir = backups_dir(env);
    if (!dir || !usable_stem(stem)) return {};
    std::string base = group_stem(stem, std::nullopt);
    if (group) {
        std::string own = group_stem(stem, group);
        return collect_backups(*dir, [&](std::string_view g) { return g == base || g == own; });
    }
    // Without a container id the damaged or unknown file cannot say which
    // namespace it was, so every namespace that used this name is offered.
    return collect_backups(*dir, [&](std::string_view g) { return g == base || is_namespace_group_of(g, base); });
}

std::vector<ProjectBackups> backups_summary(const BackupEnv& env) {
    auto dir = backups_dir(env);
    if (!dir) return {};
    return backups_summary_in(*dir);
}

Result<std::string> protect_backup(const BackupEnv& env, std::string_view path) {
    auto dir = backups_dir(env);
    if (!dir) return dir.take_error();
    fs::path given{std::string(path)};
    if (has_nul(path) || !given.is_absolute()) return make_error(kNotABackupText);

    std::error_code ec;
    fs::path folder = fs::canonical(*dir, ec);
    if (ec) return make_error(os_error_text(ec.value()));
    fs::path file = fs::canonical(given, ec);
    if (ec) return make_error(os_error_text(ec.value()));

    std::string name = file.filename().string();
    auto parsed = parse_backup_name(name);
    if (file.parent_path() != folder || !parsed) return make_error(kNotABackupText);

    fs::path target = folder / (parsed->group_stem + "--" + parsed->ts_text + "--outside" + kBackupExtension);
    if (target != file) {
        auto bytes = read_file(file);
        if (!bytes) return bytes.take_error();
        // An existing protected copy of this moment is kept as it is.
        auto written = write_new_file(target, *bytes);
        if (!written) return written.take_error();
    }
    return to_valid_utf8(target.string());
}

Result<uint32_t> delete_project_backups(const BackupEnv& env, std::string_view stem) {
    auto dir = backups_dir(env);
    if (!dir) return dir.take_error();
    if (!usable_stem(stem)) return 0u;
    uint32_t deleted = 0;
    for (const auto& e : read_backups(*dir, stem))
        if (::unlink(file_in(*dir, e).c_str()) == 0) ++deleted;
    return deleted;
}

}  // namespace qm::backups
