/*
 * Decides which outside origins the page may reach, from the settings text. launch_outside_origins
 * reads the file and passes its text to outside_origins_from_settings, which starts from the
 * build's defaults, sets the service origin and adds the map hosts. Each origin taken from the
 * text must pass is_service_origin; one that is absent, mistyped or refused is dropped without an
 * error.
 */
#include "config/service_setting.h"

#include <regex>

#include <nlohmann/json.hpp>

#include "appearance/launch_appearance.h"
#include "base/files.h"

namespace qm::config {

bool is_service_origin(std::string_view text) {
    // Compiled once, on the first call. A host label may not start or end with a hyphen, and a
    // port may not start with 0.
    static const std::regex pattern(
        "^(https://[a-z0-9]([a-z0-9-]*[a-z0-9])?(\\.[a-z0-9]([a-z0-9-]*[a-z0-9])?)*|http://127\\.0\\.0\\.1)"
        "(:[1-9][0-9]{0,4})?$");
    // The length test runs first, so the regex never works on longer text.
    return text.size() <= 253 && std::regex_match(text.begin(), text.end(), pattern);
}

std::string service_origin_from_settings(std::string_view settings_text) {
    auto j = nlohmann::json::parse(settings_text.begin(), settings_text.end(), nullptr, /*allow_exceptions=*/false);
    // Text that fails to parse yields a discarded value, which is not an object either, so this
    // one test covers both cases.
    if (!j.is_object()) return {};
    auto service = j.find("service");
    if (service == j.end() || !service->is_object()) return {};
    auto origin = service->find("origin");
    if (origin == service->end() || !origin->is_string()) return {};
    const auto& text = origin->get_ref<const std::string&>();
    return is_service_origin(text) ? text : std::string();
}

namespace {
// The map service `key` under "/service/maps" when it is an origin, else empty.
std::string map_service(const nlohmann::json& maps, const char* key) {
    auto it = maps.find(key);
    if (it == maps.end() || !it->is_string()) return {};
    const auto& text = it->get_ref<const std::string&>();
    return is_service_origin(text) ? text : std::string();
}

void add_if_set(std::vector<std::string>& to, std::string origin) {
    if (!origin.empty()) to.push_back(std::move(origin));
}
}  // namespace

OutsideOrigins outside_origins_from_settings(std::string_view settings_text) {
    OutsideOrigins origins = default_outside_origins();
    // Set before the maps are looked at, so the early returns below still keep the service origin.
    origins.service = service_origin_from_settings(settings_text);
    auto j = nlohmann::json::parse(settings_text.begin(), settings_text.end(), nullptr, /*allow_exceptions=*/false);
    if (!j.is_object()) return origins;
    auto service = j.find("service");
    if (service == j.end() || !service->is_object()) return origins;
    auto maps = service->find("maps");
    if (maps == service->end() || !maps->is_object()) return origins;
    // The style host serves the styles and their tiles; the web map opens in the browser, not in the page.
    add_if_set(origins.map_tiles, map_service(*maps, "styles"));
    add_if_set(origins.elevation_tiles, map_service(*maps, "elevation"));
    add_if_set(origins.geocoder, map_service(*maps, "geocoder"));
    return origins;
}

OutsideOrigins launch_outside_origins(const Result<std::filesystem::path>& app_dir) {
    if (!app_dir) return default_outside_origins();
    auto text = read_file(*app_dir / appearance::kSettingsFileName);
    return text ? outside_origins_from_settings(*text) : default_outside_origins();
}

}  // namespace qm::config
