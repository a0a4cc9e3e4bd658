#pragma once

#include <webkit2/webkit2.h>

namespace qm::app {

// Keeps a web view on the application's own pages: navigations and new
// windows to any other address are refused, and web or mail links are
// handed to the system's browser instead.
void install_navigation_guard(WebKitWebView* view);

}  // namespace qm::app
