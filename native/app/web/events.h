#pragma once

#include <string_view>

#include <nlohmann/json.hpp>
#include <webkit2/webkit2.h>

namespace qm::app {

// The script that dispatches a window event on the page: a DOM CustomEvent
// named `name` with `detail` as its detail. Both are written by the JSON
// writer (ASCII only), so no text in them can become script.
std::string event_script(std::string_view name, const nlohmann::json& detail);

// Delivers a window event to one web view; fire-and-forget, in call order.
void emit_event(WebKitWebView* view, std::string_view name, const nlohmann::json& detail);

}  // namespace qm::app
