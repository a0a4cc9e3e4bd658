/*
 * Compares a view's current address with the application's origin; a null view or address gives
 * false.
 */
#include "web/app_origin.h"

#include <cstring>
#include <string>

#include "config/app_config.h"

namespace qm::app {

bool shows_app_page(WebKitWebView* view) {
    const char* uri = view ? webkit_web_view_get_uri(view) : nullptr;
    // The closing slash keeps a longer host name from matching.
    static const std::string prefix = std::string(config::kAppOrigin) + "/";
    return uri && std::strncmp(uri, prefix.c_str(), prefix.size()) == 0;
}

}  // namespace qm::app
