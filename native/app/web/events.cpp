#include "web/events.h"

#include <string>

namespace qm::app {

std::string event_script(std::string_view name, const nlohmann::json& detail) {
    nlohmann::json n = std::string(name);
    const auto strict = nlohmann::json::error_handler_t::replace;
    return "window.dispatchEvent(new CustomEvent(" + n.dump(-1, ' ', true, strict) +
           ",{detail:" + detail.dump(-1, ' ', true, strict) + "}));";
}

void emit_event(WebKitWebView* view, std::string_view name, const nlohmann::json& detail) {
    if (!view) return;
    std::string script = event_script(name, detail);
    webkit_web_view_evaluate_javascript(view, script.c_str(), static_cast<gssize>(script.size()), nullptr, nullptr,
                                        nullptr, nullptr, nullptr);
}

}  // namespace qm::app
