#include "project/qlmr_guard.h"

#include <filesystem>

#include "base/files.h"
#include "base/utf8.h"

namespace qm::project {

Result<std::string> require_qlmr(std::string_view path) {
    // The system calls stop at a NUL, so a path holding one would act on a
    // shorter path than the one checked here.
    if (path.find('\0') != std::string_view::npos) return make_error(kNotQlmrText);
    std::filesystem::path p{std::string(path)};
    std::string ext = extension_of(p);
    if (ext.size() != 4 || !is_valid_utf8(ext) || ascii_lower(ext) != "qlmr") return make_error(kNotQlmrText);
    // A relative path would resolve against whatever folder the shell runs
    // in; the interface only ever deals in absolute paths.
    if (!p.is_absolute()) return make_error(kNotAbsoluteText);
    return std::string(path);
}

}  // namespace qm::project
