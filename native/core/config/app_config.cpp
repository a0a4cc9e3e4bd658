#include "config/app_config.h"

namespace qm::config {

OutsideOrigins default_outside_origins() {
    // Every outside origin is a setting; a build without them is offline and
    // its policy names none.
    return {};
}

namespace {
void append_sources(std::string& out, const std::vector<std::string>& sources) {
    for (const auto& s : sources)
        if (!s.empty()) out += " " + s;
}
}  // namespace

std::string content_security_policy(const OutsideOrigins& o) {
    std::string img = "img-src 'self' data: blob:";
    append_sources(img, o.photos);
    append_sources(img, o.map_tiles);
    append_sources(img, o.elevation_tiles);

    // The page talks to the shell through the script-message handler, not
    // over a URL, so no IPC origin is needed here.
    std::string connect = "connect-src 'self'";
    if (!o.service.empty()) connect += " " + o.service;
    append_sources(connect, o.map_tiles);
    append_sources(connect, o.geocoder);
    append_sources(connect, o.elevation_tiles);

    return "default-src 'self'; script-src 'self'; style-src 'self' 'unsafe-inline'; " + img + "; " +
           "font-src 'self' data:; " + connect + "; worker-src 'self' blob:; object-src 'none'; base-uri 'self'";
}

Result<AppConfig> build_app_config(const OutsideOrigins& origins) {
    AppConfig c;
    c.product_name = kProductName;
    c.version = kVersion;
    c.identifier = kIdentifier;
    c.main_window = WindowConfig{"main", "index.html", kProductName, 1280, 800, 1300, 600};
    c.content_security_policy = content_security_policy(origins);
    if (!origins.service.empty()) c.update_endpoint = origins.service + "/api/update";
    if (c.main_window.label.empty() || c.content_security_policy.empty())
        return make_error("the generated application context failed during creation");
    return c;
}

WindowConfig guide_window_config(const std::optional<std::string>& target) {
    WindowConfig w{"guide", "guide", "How-to Guide", 1000, 900, 800, 560};
    if (target && !target->empty()) w.content += "#" + *target;
    return w;
}

WindowConfig dashboard_window_config() {
    WindowConfig w{"dashboard", "planner/dashboard", "Quillmere: Dashboard", 1600, 900, 320, 500};
    w.transparent = true;
    w.dark = true;
    return w;
}

}  // namespace qm::config
