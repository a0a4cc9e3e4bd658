/*
 * Decides which paths the page may use. scoped_path first checks the text, then resolves links in
 * the path and in the data and home folders alike, and judges the resolved path in turn against
 * the data folder, the grants and the home folder. The order matters: a path in the data folder is
 * accepted before the hidden-folder and extension rules are reached, while a granted path skips
 * the location rules but not the extension rule.
 */
#include "platform/fs_scope.h"

#include <algorithm>
#include <array>

#include "base/files.h"
#include "platform/path_grants.h"

namespace qm::platform {

namespace {

// Exports, compiled manuscripts, imports' outputs and project files.
constexpr std::array<std::string_view, 22> kWritableExtensions{
    "qlmr", "docx", "epub", "fdx", "fountain", "spmd", "txt",  "pdf",  "opml", "md",  "markdown",
    "zip",  "html", "htm",  "svg", "png",      "jpg",  "jpeg", "json", "csv",  "rtf", "xml"};

// Compares whole components, so /home/annex is not inside /home/ann, while a folder counts as
// inside itself. An empty folder contains nothing.
bool is_inside(const fs::path& p, const fs::path& folder) {
    if (folder.empty()) return false;
    auto pi = p.begin();
    for (auto fi = folder.begin(); fi != folder.end(); ++fi, ++pi) {
        if (fi->empty()) continue;  // a trailing separator
        if (pi == p.end() || *pi != *fi) return false;
    }
    return true;
}

// The first component below home, when `p` lies inside it.
std::string first_part_below(const fs::path& p, const fs::path& home) {
    fs::path rel = p.lexically_relative(home);
    if (rel.empty() || rel == ".") return {};
    return rel.begin()->string();
}

// The grants file and the temporaries its replacement writes beside it.
bool is_grants_file(const fs::path& p, const fs::path& data) {
    return first_part_below(p, data).starts_with(kGrantsFileName);
}

bool writable_kind(const fs::path& p) {
    std::string ext = ascii_lower(extension_of(p));
    return std::find(kWritableExtensions.begin(), kWritableExtensions.end(), ext) != kWritableExtensions.end();
}

}  // namespace

fs::path resolved_path(const fs::path& p) {
    std::error_code ec;
    fs::path r = fs::weakly_canonical(p, ec);
    return ec ? p.lexically_normal() : r;
}

Result<fs::path> absolute_plain_path(std::string_view text) {
    if (text.empty() || text.find('\0') != std::string_view::npos) return make_error("refused: not a usable path");
    fs::path p{std::string(text)};
    if (!p.is_absolute()) return make_error("refused: the path must be absolute");
    // Whole components are compared, so a name such as draft..md passes.
    for (const auto& part : p)
        if (part == "..") return make_error("refused: the path may not climb with ..");
    return p;
}

bool is_bare_name(std::string_view name) {
    // The leading-dot test also rejects "." and ".."; 255 counts bytes, not characters.
    if (name.empty() || name.size() > 255 || name[0] == '.') return false;
    return std::none_of(name.begin(), name.end(), [](char c) { return c == '/' || c == '\\' || c == '\0'; });
}

Result<fs::path> app_data_file(const fs::path& app_data, std::string_view name) {
    if (!is_bare_name(name)) return make_error("refused: a data file is named by a bare file name");
    return app_data / std::string(name);
}

Result<fs::path> scoped_path(const FsScope& scope, std::string_view text, Access access) {
    auto checked = absolute_plain_path(text);
    if (!checked) return checked.take_error();

    fs::path real = resolved_path(*checked);
    // Both folders are resolved as well: if one were reached through a link, the resolved path
    // would not begin with its unresolved name.
    fs::path data = resolved_path(scope.app_data);
    fs::path home = resolved_path(scope.home);
    if (is_inside(real, data)) {
        if (is_grants_file(real, data)) return make_error("refused: that file is the shell's own");
        return real;
    }
    // A granted path is compared once resolved, so a link planted at its
    // name later leads nowhere new.
    if (!(scope.grants && scope.grants->covers(real))) {
        // is_inside holds for home itself, so that case needs its own test to be refused.
        if (!is_inside(real, home) || real == home)
            return make_error("refused: the path is outside the folders this application may use");
        // The first part below home is what counts: /home/ann/.config/a.txt is refused here,
        // /home/ann/Books/.old/a.txt is not.
        if (first_part_below(real, home).starts_with("."))
            return make_error("refused: hidden folders of the home folder are off limits");
    }
    // MakeFolder passes without this check, so a folder needs no listed extension; Read passes
    // too.
    if (access == Access::Write && !writable_kind(real))
        return make_error("refused: this application does not write that kind of file");
    return real;
}

}  // namespace qm::platform
