#pragma once

#include <string_view>

#include <nlohmann/json.hpp>
#include <webkit2/webkit2.h>

namespace qm::app {

// Delivers a window event to one web view; fire-and-forget, in call order.
void emit_event(WebKitWebView* view, std::string_view name, const nlohmann::json& detail);

}  // namespace qm::app
