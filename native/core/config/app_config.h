#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/result.h"

namespace qm::config {

inline constexpr const char* kProductName = "Quillmere";
inline constexpr const char* kVersion = "1.11.7";
// Reverse-domain identity of the application; the data and configuration
// folders carry the short folder name below, as desktop convention has it.
inline constexpr const char* kIdentifier = "app.quillmere.desktop";
inline constexpr const char* kFolderName = "quillmere";

// The origin the embedded interface is served from.
inline constexpr const char* kAppScheme = "app";
inline constexpr const char* kAppOrigin = "app://localhost";

struct WindowConfig {
    std::string label;
    std::string content;  // app-relative page, e.g. "index.html"
    std::string title;
    int width = 0;
    int height = 0;
    int min_width = 0;
    int min_height = 0;
    bool resizable = true;
    bool transparent = false;
    bool dark = false;
};

// Outside origins the interface may reach, by kind. Empty entries are left
// out of the security policy.
struct OutsideOrigins {
    std::string service;  // the online service; empty means offline
    std::vector<std::string> photos;
    std::vector<std::string> map_tiles;
    std::vector<std::string> elevation_tiles;
    std::vector<std::string> geocoder;
};

OutsideOrigins default_outside_origins();

struct AppConfig {
    std::string product_name;
    std::string version;
    std::string identifier;
    WindowConfig main_window;
    std::string content_security_policy;
    std::string update_endpoint;  // empty while no service origin is set
};

// The security policy sent with every page and asset of the interface.
std::string content_security_policy(const OutsideOrigins& origins);

// The whole static configuration. Fails only on an inconsistent build.
Result<AppConfig> build_app_config(const OutsideOrigins& origins);

// The parameters of the windows the interface opens at run time.
WindowConfig guide_window_config(const std::optional<std::string>& target);
WindowConfig dashboard_window_config();

}  // namespace qm::config
