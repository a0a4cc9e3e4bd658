#pragma once

#include <webkit2/webkit2.h>

namespace qm::app {

// Whether the view shows a page of the application's own origin.
bool shows_app_page(WebKitWebView* view);

}  // namespace qm::app
