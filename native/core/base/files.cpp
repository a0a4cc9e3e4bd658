#include "base/files.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/os_error.h"

namespace qm {

namespace {

struct Fd {
    int fd = -1;
    ~Fd() {
        if (fd >= 0) ::close(fd);
    }
    int release() {
        int f = fd;
        fd = -1;
        return f;
    }
};

Status write_all(int fd, std::string_view content) {
    const char* p = content.data();
    size_t left = content.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return make_error(last_os_error());
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    return {};
}

}  // namespace

Status replace_file(const fs::path& target, std::string_view content, Durability durability,
                    std::string_view tmp_suffix) {
    fs::path tmp = target;
    tmp += std::string(tmp_suffix);

    // A leftover temporary (or a link planted at its name) is removed first;
    // the exclusive, no-follow create below then cannot write through a link.
    if (::unlink(tmp.c_str()) != 0 && errno != ENOENT && errno != EISDIR && errno != EPERM) {
        // Permission problems surface at the open below with the same text.
    }
    Fd file;
    file.fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (file.fd < 0) return make_error(last_os_error());

    struct stat st {};
    if (::stat(target.c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
        // Keep the writer's own permission choice on the replaced file.
        (void)::fchmod(file.fd, st.st_mode & 07777);
    }

    if (auto s = write_all(file.fd, content); !s) return s;
    if (durability == Durability::Flushed && ::fsync(file.fd) != 0) return make_error(last_os_error());
    if (::close(file.release()) != 0) {
        Error e = make_error(last_os_error());
        ::unlink(tmp.c_str());
        return e;
    }
    if (::rename(tmp.c_str(), target.c_str()) != 0) {
        Error e = make_error(last_os_error());
        ::unlink(tmp.c_str());
        return e;
    }
    if (durability == Durability::Flushed) {
        // Make the rename itself durable; a failure here is not the writer's.
        fs::path parent = target.parent_path();
        int dir = ::open(parent.empty() ? "." : parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dir >= 0) {
            (void)::fsync(dir);
            ::close(dir);
        }
    }
    return {};
}

Result<std::string> read_file(const fs::path& path) {
    Fd file;
    file.fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file.fd < 0) return make_error(last_os_error());
    std::string out;
    // Sized once for a regular file, so a large project is not copied over and over while it grows.
    struct stat st {};
    if (::fstat(file.fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0)
        out.reserve(static_cast<size_t>(st.st_size));
    char buf[65536];
    for (;;) {
        ssize_t n = ::read(file.fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            return make_error(last_os_error());
        }
        if (n == 0) break;
        out.append(buf, static_cast<size_t>(n));
    }
    return out;
}

std::string extension_of(const fs::path& path) {
    std::string name = path.filename().string();
    auto dot = name.rfind('.');
    if (dot == std::string::npos || dot == 0 || name == "..") return {};
    return name.substr(dot + 1);
}

std::string ascii_lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

}  // namespace qm
