/*
 * Renames a project file inside its own folder and reveals one in the file manager, both after the
 * require_qlmr guard. The rename checks the new name, then the target, then the lock, and only
 * then touches the disk. A file that turns up at the target after those checks is still not
 * overwritten.
 */
#include "project/rename.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "base/files.h"
#include "base/os_error.h"
#include "base/utf8.h"
#include "project/qlmr_guard.h"

namespace qm::project {

namespace fs = std::filesystem;

namespace {

std::string trim(std::string_view s) {
    auto is_space = [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
    };
    size_t b = 0, e = s.size();
    while (b < e && is_space(s[b])) ++b;
    while (e > b && is_space(s[e - 1])) --e;
    return std::string(s.substr(b, e - b));
}

bool same_file(const fs::path& a, const fs::path& b) {
    std::error_code e1, e2;
    auto ca = fs::canonical(a, e1);
    auto cb = fs::canonical(b, e2);
    // A path that cannot be resolved counts as a different file, which makes the caller refuse the
    // rename.
    return !e1 && !e2 && ca == cb;
}

// rename(2) that refuses to replace a file that appeared after the checks.
int rename_no_replace(const fs::path& from, const fs::path& to) {
#ifdef SYS_renameat2
    long r = ::syscall(SYS_renameat2, AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), 1u /* RENAME_NOREPLACE */);
    if (r == 0) return 0;
    // Only a missing call or an unsupported flag leads to the fallback. Other failures, EEXIST
    // among them, return with errno intact for the caller to read.
    if (errno != ENOSYS && errno != EINVAL) return -1;
#endif
    // No renameat2 on this file system: link + unlink never replaces either.
    if (::link(from.c_str(), to.c_str()) != 0) return -1;
    return ::unlink(from.c_str());
}

}  // namespace

Result<std::string> rename_project_file(const LockEnv& env, std::string_view path_text, std::string_view new_name) {
    auto checked = require_qlmr(path_text);
    if (!checked) return checked.take_error();
    fs::path path{*checked};

    std::error_code ec;
    if (!fs::exists(path, ec)) return make_error("missing: the file is no longer where it was");

    std::string name = trim(new_name);
    // A slash would move the file to another folder, and the leading-dot test also stops "." and
    // "..".
    if (name.empty() || name.find('/') != std::string::npos || name.find(':') != std::string::npos || name[0] == '.')
        return make_error("bad name: use letters, numbers and spaces, with no slash or colon");
    std::string lower = ascii_lower(name);
    // "Draft" becomes "Draft.qlmr", while "Draft.QLMR" stays as typed. The length test keeps
    // size() - 5 from wrapping on short names.
    std::string file_name = (lower.size() >= 5 && lower.compare(lower.size() - 5, 5, ".qlmr") == 0) ? name
                                                                                                    : name + ".qlmr";

    fs::path folder = path.parent_path();
    if (folder.empty()) return make_error("the file has no folder");
    fs::path target = folder / file_name;
    if (target == path) return to_valid_utf8(path.string());

    bool case_only = false;
    if (fs::exists(target, ec)) {
        if (!same_file(target, path)) return make_error("exists: a file with that name is already in the folder");
        // The target name already leads to this very file, so the no-replace rename would fail
        // with EEXIST; plain rename is used instead.
        case_only = true;
    }

    auto lock = lock_file_for(env, path.string());
    // A lock folder that cannot be reached does not stop the rename; the holder check is then
    // skipped.
    if (lock) {
        if (auto h = read_holder(*lock); h && holder_blocks(env, *h))
            return make_error("open elsewhere: another copy of Quillmere has this project open");
    }

    int r = case_only ? ::rename(path.c_str(), target.c_str()) : rename_no_replace(path, target);
    if (r != 0) {
        // Gives the same text as the earlier check, for a file that appeared in between.
        if (errno == EEXIST) return make_error("exists: a file with that name is already in the folder");
        return make_error(last_os_error());
    }
    // The lock's name derives from the old path, so it no longer fits. None is written for the new
    // path; the caller has to acquire it.
    if (lock) fs::remove(*lock, ec);
    return to_valid_utf8(target.string());
}

Status reveal_project_file(std::string_view path_text, const std::function<Status(const fs::path&)>& reveal) {
    auto checked = require_qlmr(path_text);
    if (!checked) return checked.take_error();
    fs::path path{*checked};
    std::error_code ec;
    if (!fs::exists(path, ec)) return make_error("missing");
    return reveal(path);
}

}  // namespace qm::project
