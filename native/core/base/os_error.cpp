#include "base/os_error.h"

#include <cerrno>
#include <cstring>

namespace qm {

std::string os_error_text(int err) {
    char buf[256];
    // The GNU strerror_r returns the message, which may not be `buf`.
    const char* msg = strerror_r(err, buf, sizeof buf);
    return std::string(msg) + " (os error " + std::to_string(err) + ")";
}

std::string last_os_error() { return os_error_text(errno); }

}  // namespace qm
