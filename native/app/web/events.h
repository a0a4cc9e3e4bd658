#pragma once

#include <string_view>

#include "dispatch/json_fwd.h"
#include <webkit2/webkit2.h>

namespace qm::app {

// Delivers a window event to one web view; fire-and-forget, in call order.
void emit_event(WebKitWebView* view, std::string_view name, const dispatch::Json& detail);

}  // namespace qm::app
