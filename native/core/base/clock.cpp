/*
 * Reads the system's wall clock as a count since the epoch, so a later call can return a smaller
 * value when the clock is set back.
 */
#include "base/clock.h"

#include <chrono>

namespace qm {

uint64_t now_secs() {
    auto s =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    return s < 0 ? 0 : static_cast<uint64_t>(s);
}

uint64_t now_millis() {
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
                  .count();
    return ms < 0 ? 0 : static_cast<uint64_t>(ms);
}

}  // namespace qm
