#pragma once

#include <string>
#include <string_view>

#include "base/result.h"

namespace qm::project {

inline constexpr const char* kNotQlmrText = "refused: this command only handles .qlmr project files";
inline constexpr const char* kNotAbsoluteText = "refused: the project path must be absolute";

// The project-file guard: every command that touches a project file by path
// passes it through here first. The path must be absolute and its extension
// exactly "qlmr" in any ASCII case.
Result<std::string> require_qlmr(std::string_view path);

}  // namespace qm::project
