#pragma once

#include <cstdint>

namespace qm {

// Whole seconds since the Unix epoch; 0 when the clock reads earlier.
uint64_t now_secs();

// Milliseconds since the Unix epoch; 0 when the clock reads earlier.
uint64_t now_millis();

}  // namespace qm
