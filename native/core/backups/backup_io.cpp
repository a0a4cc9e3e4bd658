#include "backups/backup_io.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <cerrno>

#include "base/files.h"
#include "base/os_error.h"

namespace qm::backups {

namespace fs = std::filesystem;

namespace {

constexpr const char* kTmpSuffix = ".saving.tmp";

bool name_taken(const fs::path& p) {
    std::error_code ec;
    auto st = fs::symlink_status(p, ec);
    // An unreadable entry counts as taken: nothing is written over it.
    return fs::exists(st) || (ec && ec != std::errc::no_such_file_or_directory);
}

}  // namespace

Status write_backup_file(const fs::path& target, std::string_view bytes) {
    return replace_file(target, bytes, Durability::Flushed, kTmpSuffix);
}

Result<NewFile> write_new_file(const fs::path& target, std::string_view bytes) {
    if (name_taken(target)) return NewFile::AlreadyThere;
    // Written whole under a temporary name first, then moved into place with
    // a rename that refuses to replace, so a name taken meanwhile is kept.
    fs::path staged = target;
    staged += kTmpSuffix;
    if (auto s = replace_file(staged, bytes, Durability::Flushed, ".part"); !s) return s.take_error();
    if (::renameat2(AT_FDCWD, staged.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) return NewFile::Written;
    int err = errno;
    if (err == EEXIST) {
        ::unlink(staged.c_str());
        return NewFile::AlreadyThere;
    }
    if (err == EINVAL || err == ENOSYS) {
        // A file system without the no-replace rename: check, then rename.
        if (name_taken(target)) {
            ::unlink(staged.c_str());
            return NewFile::AlreadyThere;
        }
        if (::rename(staged.c_str(), target.c_str()) == 0) return NewFile::Written;
        err = errno;
    }
    ::unlink(staged.c_str());
    return make_error(os_error_text(err));
}

bool has_nul(std::string_view path) { return path.find('\0') != std::string_view::npos; }

}  // namespace qm::backups
