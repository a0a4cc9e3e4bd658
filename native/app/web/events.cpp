/*
 * Turns an event name and its JSON detail into script text and runs it in the view; a null view is
 * skipped, and no callback receives the outcome.
 */
#include "web/events.h"

#include <string>

#include "dispatch/event_script.h"

namespace qm::app {

void emit_event(WebKitWebView* view, std::string_view name, const dispatch::Json& detail) {
    if (!view) return;
    std::string script = dispatch::event_script(name, detail);
    webkit_web_view_evaluate_javascript(view, script.c_str(), static_cast<gssize>(script.size()), nullptr, nullptr,
                                        nullptr, nullptr, nullptr);
}

}  // namespace qm::app
