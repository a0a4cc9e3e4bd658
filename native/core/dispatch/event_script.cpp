#include "dispatch/event_script.h"

namespace qm::dispatch {

std::string event_script(std::string_view name, const nlohmann::json& detail) {
    const auto replace = nlohmann::json::error_handler_t::replace;
    nlohmann::json n = std::string(name);
    return "window.dispatchEvent(new CustomEvent(" + n.dump(-1, ' ', true, replace) +
           ",{detail:" + detail.dump(-1, ' ', true, replace) + "}));";
}

}  // namespace qm::dispatch
