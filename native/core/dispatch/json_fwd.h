#pragma once

#include <nlohmann/json_fwd.hpp>

namespace qm::dispatch {

// Ordered, so records keep the key order their formats give them on the way
// to the page. Headers that only name the type include this file; code that
// builds, reads or writes JSON includes <nlohmann/json.hpp> itself.
using Json = nlohmann::ordered_json;

}  // namespace qm::dispatch
