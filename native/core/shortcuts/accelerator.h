#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qm::shortcuts {

// The desktop's accelerator name for a chord ("CmdOrCtrl+Shift+S" becomes
// "<Control><Shift>s"): CmdOrCtrl is the Control key here, Command, Super
// and Meta the Super key, Option the Alt key. None when the chord cannot be
// used: an unknown modifier or key name, no key, two keys or an empty part.
std::optional<std::string> accelerator_name(std::string_view chord);

}  // namespace qm::shortcuts
