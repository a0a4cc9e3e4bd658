#pragma once

#include <string_view>

namespace qm::config {

// Whether a window may make a call, by the window's label and the call's
// name (an application command or a "plugin:" platform operation). "main"
// may call everything; the other windows only what their pages use.
bool window_may_call(std::string_view window_label, std::string_view name);

// The rejection text for a call a window may not make.
std::string_view refused_call_text();

}  // namespace qm::config
