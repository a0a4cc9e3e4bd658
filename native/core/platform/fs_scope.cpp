#include "platform/fs_scope.h"

#include <algorithm>
#include <array>

#include "base/files.h"

namespace qm::platform {

namespace {

// Exports, compiled manuscripts, imports' outputs and project files.
constexpr std::array<std::string_view, 22> kWritableExtensions{
    "qlmr", "docx", "epub", "fdx", "fountain", "spmd", "txt",  "pdf",  "opml", "md",  "markdown",
    "zip",  "html", "htm",  "svg", "png",      "jpg",  "jpeg", "json", "csv",  "rtf", "xml"};

bool is_inside(const fs::path& p, const fs::path& folder) {
    if (folder.empty()) return false;
    auto pi = p.begin();
    for (auto fi = folder.begin(); fi != folder.end(); ++fi, ++pi) {
        if (fi->empty()) continue;  // a trailing separator
        if (pi == p.end() || *pi != *fi) return false;
    }
    return true;
}

fs::path resolved(const fs::path& p) {
    std::error_code ec;
    fs::path r = fs::weakly_canonical(p, ec);
    return ec ? p.lexically_normal() : r;
}

// The first component below home, when `p` lies inside it.
std::string first_part_below(const fs::path& p, const fs::path& home) {
    fs::path rel = p.lexically_relative(home);
    if (rel.empty() || rel == ".") return {};
    return rel.begin()->string();
}

}  // namespace

bool is_bare_name(std::string_view name) {
    if (name.empty() || name.size() > 255 || name[0] == '.') return false;
    return std::none_of(name.begin(), name.end(), [](char c) { return c == '/' || c == '\\' || c == '\0'; });
}

Result<fs::path> app_data_file(const fs::path& app_data, std::string_view name) {
    if (!is_bare_name(name)) return make_error("refused: a data file is named by a bare file name");
    return app_data / std::string(name);
}

Result<fs::path> scoped_path(const FsScope& scope, std::string_view text, Access access) {
    if (text.empty() || text.find('\0') != std::string_view::npos) return make_error("refused: not a usable path");
    fs::path p{std::string(text)};
    if (!p.is_absolute()) return make_error("refused: the path must be absolute");
    for (const auto& part : p)
        if (part == "..") return make_error("refused: the path may not climb with ..");

    fs::path real = resolved(p);
    fs::path data = resolved(scope.app_data);
    fs::path home = resolved(scope.home);
    if (is_inside(real, data)) return real;
    if (!is_inside(real, home) || real == home)
        return make_error("refused: the path is outside the folders this application may use");
    if (first_part_below(real, home).starts_with("."))
        return make_error("refused: hidden folders of the home folder are off limits");
    if (access == Access::Write) {
        std::string ext = ascii_lower(extension_of(real));
        if (std::find(kWritableExtensions.begin(), kWritableExtensions.end(), ext) == kWritableExtensions.end())
            return make_error("refused: this application does not write that kind of file");
    }
    return real;
}

}  // namespace qm::platform
