#include "exchange/package_writer.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

#include "base/files.h"
#include "base/os_error.h"
#include "base/utf8.h"

namespace qm::exchange {

namespace fs = std::filesystem;

namespace {

Error error_from(const std::error_code& ec) { return make_error(os_error_text(ec.value())); }

// True when anything, a dangling link included, has the name. Leftover
// names are tested without following links so that a link planted there is
// removed itself and never leads the writer into the folder it points at.
bool occupied(const fs::path& p) {
    struct stat st {};
    return ::lstat(p.c_str(), &st) == 0;
}

void remove_quietly(const fs::path& p) {
    std::error_code ec;
    fs::remove_all(p, ec);
}

// The entry's place inside the package, or nullopt when it could reach
// outside it: it must be relative and made of plain names only. A "."
// between names is dropped as path normalisation would; a leading "./",
// "..", empty parts and NUL bytes (which would cut the name short at the
// system call) are refused.
std::optional<fs::path> entry_place(std::string_view entry) {
    if (entry.empty() || entry.front() == '/' || entry.find('\0') != std::string_view::npos) return std::nullopt;
    std::string_view rest = entry;
    if (rest.back() == '/') rest.remove_suffix(1);  // the folder mark
    fs::path place;
    bool first = true;
    for (;;) {
        size_t slash = rest.find('/');
        std::string_view part = rest.substr(0, slash);
        if (part.empty() || part == "..") return std::nullopt;
        if (part == ".") {
            if (first) return std::nullopt;
        } else {
            place /= std::string(part);
        }
        first = false;
        if (slash == std::string_view::npos) break;
        rest.remove_prefix(slash + 1);
    }
    if (place.empty()) return std::nullopt;
    return place;
}

Status make_folders(const fs::path& p) {
    std::error_code ec;
    fs::create_directories(p, ec);
    if (ec) return error_from(ec);
    return {};
}

Status write_whole(const fs::path& p, std::string_view content) {
    // No link can be followed out of the staging folder, even one slipped
    // in by another process while the package is being written.
    int fd = ::open(p.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) return make_error(last_os_error());
    const char* data = content.data();
    size_t left = content.size();
    while (left > 0) {
        ssize_t n = ::write(fd, data, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            Error e = make_error(last_os_error());
            ::close(fd);
            return e;
        }
        data += n;
        left -= static_cast<size_t>(n);
    }
    if (::close(fd) != 0) return make_error(last_os_error());
    return {};
}

Status write_entries(const fs::path& staging, const std::vector<PackageFile>& files) {
    for (const PackageFile& f : files) {
        auto place = entry_place(f.path);
        if (!place) return make_error(kUnsafeEntryPrefix + f.path);
        fs::path dest = staging / *place;
        if (f.path.back() == '/') {
            QM_TRY(make_folders(dest));
            continue;
        }
        QM_TRY(make_folders(dest.parent_path()));
        QM_TRY(write_whole(dest, f.content));
    }
    return {};
}

}  // namespace

Status rename_path(const fs::path& from, const fs::path& to) {
    if (::rename(from.c_str(), to.c_str()) != 0) return make_error(last_os_error());
    return {};
}

Status write_scriv_package(std::string_view path, const std::vector<PackageFile>& files, const RenameFn& rename) {
    // A NUL would end the path early at every system call and aim the
    // removals below at some other folder.
    if (path.find('\0') != std::string_view::npos) return make_error(kNotScrivPathText);
    std::string text(path);
    while (text.size() > 1 && text.back() == '/') text.pop_back();  // "/x/A.scriv/" names A.scriv
    fs::path target{text};

    std::string ext = extension_of(target);
    if (ext.size() != 5 || !is_valid_utf8(ext) || ascii_lower(ext) != "scriv" || !target.is_absolute())
        return make_error(kNotScrivPathText);
    fs::path parent = target.parent_path();
    if (parent.empty() || target == target.root_path()) return make_error(kNoParentText);
    if (target.filename().empty()) return make_error(kNoNameText);
    const std::string name = to_valid_utf8(target.filename().string());
    const fs::path staging = parent / (name + ".saving.tmp");
    const fs::path set_aside = parent / (name + ".replaced.tmp");

    // A staging folder left by an interrupted run goes first.
    if (occupied(staging)) {
        std::error_code ec;
        fs::remove_all(staging, ec);
        if (ec) return error_from(ec);
    }
    QM_TRY(make_folders(staging));

    if (auto s = write_entries(staging, files); !s) {
        remove_quietly(staging);
        return s;
    }

    std::error_code ec;
    if (!fs::exists(target, ec)) {
        if (auto s = rename(staging, target); !s) {
            remove_quietly(staging);
            return s;
        }
        return {};
    }

    if (occupied(set_aside)) remove_quietly(set_aside);
    if (auto s = rename(target, set_aside); !s) {
        remove_quietly(staging);
        return s;
    }
    if (auto s = rename(staging, target); !s) {
        (void)rename(set_aside, target);
        remove_quietly(staging);
        return s;
    }
    remove_quietly(set_aside);
    return {};
}

}  // namespace qm::exchange
