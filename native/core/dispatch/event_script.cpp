/*
 * Builds the JavaScript statement that raises a window event, with name and detail as JSON
 * literals.
 */
#include "dispatch/event_script.h"

#include <nlohmann/json.hpp>

namespace qm::dispatch {

std::string event_script(std::string_view name, const Json& detail) {
    // Invalid UTF-8 becomes U+FFFD; the default handler would throw.
    const auto replace = Json::error_handler_t::replace;
    Json n = std::string(name);
    return "window.dispatchEvent(new CustomEvent(" + n.dump(-1, ' ', true, replace) +
           ",{detail:" + detail.dump(-1, ' ', true, replace) + "}));";
}

}  // namespace qm::dispatch
