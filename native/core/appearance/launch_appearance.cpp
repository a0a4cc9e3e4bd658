/*
 * Works out the zoom factor, theme and window background from the settings file before the
 * interface runs. The text is read and parsed anew on each call, and whatever is missing,
 * unreadable or of the wrong type falls back to a default instead of an error.
 */
#include "appearance/launch_appearance.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "base/files.h"

namespace qm::appearance {

namespace {

nlohmann::json parse_settings(std::string_view text) {
    return nlohmann::json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
}

// The member `key` of the "appearance" object, if there is one.
const nlohmann::json* appearance_member(const nlohmann::json& j, const char* key) {
    // The result points into `j`, so the caller must keep the parsed document alive while using
    // it.
    if (!j.is_object()) return nullptr;
    auto group = j.find("appearance");
    if (group == j.end() || !group->is_object()) return nullptr;
    auto member = group->find(key);
    return member == group->end() ? nullptr : &*member;
}

// An unknown folder and an unreadable file both give an empty text, which does not parse as JSON,
// so the callers end at their defaults.
std::string read_settings(const Result<std::filesystem::path>& app_dir) {
    if (!app_dir) return {};
    auto text = read_file(*app_dir / kSettingsFileName);
    return text ? std::move(*text) : std::string();
}

}  // namespace

// Clamped before the division: 20 gives 0.5, 125 gives 1.25 and 1000 gives 3.0.
double zoom_factor_for_percent(uint64_t percent) {
    uint64_t clamped = std::clamp<uint64_t>(percent, kMinZoomPercent, kMaxZoomPercent);
    return static_cast<double>(clamped) / 100.0;
}

double zoom_from_settings(std::string_view settings_text) {
    nlohmann::json j = parse_settings(settings_text);
    const nlohmann::json* zoom = appearance_member(j, "zoom");
    // Only a whole number counts: a fraction, a text or a negative value
    // leaves the default.
    if (!zoom || !zoom->is_number_unsigned()) return 1.0;
    return zoom_factor_for_percent(zoom->get<uint64_t>());
}

std::string theme_mode_from_settings(std::string_view settings_text) {
    nlohmann::json j = parse_settings(settings_text);
    const nlohmann::json* mode = appearance_member(j, "themeMode");
    if (!mode || !mode->is_string()) return "auto";
    // Any string passes, known or not; theme_request sorts out the unknown ones.
    return mode->get<std::string>();
}

double launch_zoom(const Result<std::filesystem::path>& app_dir) { return zoom_from_settings(read_settings(app_dir)); }

std::string launch_theme_mode(const Result<std::filesystem::path>& app_dir) {
    return theme_mode_from_settings(read_settings(app_dir));
}

ThemeRequest theme_request(std::string_view mode) {
    if (mode == "light") return ThemeRequest::Light;
    if (mode == "obsidian") return ThemeRequest::Dark;
    // "auto" ends here, and so does any other spelling, such as "Light" with a capital.
    return ThemeRequest::FollowSystem;
}

Rgb background_for(std::string_view mode, SystemTheme system) {
    switch (theme_request(mode)) {
    case ThemeRequest::Light: return kLightBackground;
    case ThemeRequest::Dark: return kDarkBackground;
    // Unknown counts as light.
    case ThemeRequest::FollowSystem: return system == SystemTheme::Dark ? kDarkBackground : kLightBackground;
    }
    return kLightBackground;
}

}  // namespace qm::appearance
