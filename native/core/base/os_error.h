#pragma once

#include <string>

namespace qm {

// The display text of an operating-system error, as the interface receives
// it: "No such file or directory (os error 2)".
std::string os_error_text(int err);

// os_error_text of the current errno.
std::string last_os_error();

}  // namespace qm
