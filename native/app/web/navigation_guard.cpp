/*
 * Decides, through the decide-policy signal, where a web view may go. Navigations to app pages are
 * let through; other navigations and new windows, even for an app page, are ignored, and addresses
 * the opener accepts go to the browser.
 */
#include "web/navigation_guard.h"

#include <string>

#include "config/app_config.h"
#include "platform/opener.h"

namespace qm::app {

namespace {

// The slash after the origin matters: without it, an address whose host merely begins with the
// origin's text would match.
bool is_app_page(const std::string& uri) {
    static const std::string origin = config::kAppOrigin;
    // Frames of our own pages may also be blank, srcdoc or blob documents.
    return uri == origin || uri.starts_with(origin + "/") || uri.starts_with("about:") ||
           uri.starts_with("blob:" + origin + "/");
}

gboolean on_decide_policy(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type, gpointer) {
    // FALSE leaves response decisions to WebKit's default handling; TRUE further down tells it the
    // decision was made here.
    if (type != WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION && type != WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION)
        return FALSE;
    auto* nav = WEBKIT_NAVIGATION_POLICY_DECISION(decision);
    WebKitNavigationAction* action = webkit_navigation_policy_decision_get_navigation_action(nav);
    WebKitURIRequest* request = webkit_navigation_action_get_request(action);
    std::string uri = webkit_uri_request_get_uri(request);
    if (type == WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION && is_app_page(uri)) {
        webkit_policy_decision_use(decision);
        return TRUE;
    }
    webkit_policy_decision_ignore(decision);
    if (is_openable_url(uri)) open_in_browser(uri);
    return TRUE;
}

}  // namespace

void install_navigation_guard(WebKitWebView* view) {
    g_signal_connect(view, "decide-policy", G_CALLBACK(on_decide_policy), nullptr);
}

}  // namespace qm::app
