#pragma once

#include <string>
#include <string_view>

#include "dispatch/json_fwd.h"

namespace qm::dispatch {

// The script that dispatches a window event on a page: a DOM CustomEvent
// named `name` with `detail` as its detail. Both are written by the JSON
// writer with ASCII escapes, so no text in them can become script.
std::string event_script(std::string_view name, const Json& detail);

}  // namespace qm::dispatch
