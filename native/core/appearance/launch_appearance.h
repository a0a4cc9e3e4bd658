#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "base/result.h"

namespace qm::appearance {

// The interface's settings, mirrored to the data folder; the shell reads
// only the theme and the zoom from it, before the first paint.
inline constexpr const char* kSettingsFileName = "qm-settings-v1.json";

inline constexpr uint32_t kMinZoomPercent = 50;
inline constexpr uint32_t kMaxZoomPercent = 300;

// percent clamped to 50 … 300, as a factor.
double zoom_factor_for_percent(uint64_t percent);

// The factor from the settings text: "/appearance/zoom" when it is a
// non-negative whole number, else 1.0 (also for text that is not JSON).
double zoom_from_settings(std::string_view settings_text);

// "/appearance/themeMode" when it is a string, else "auto".
std::string theme_mode_from_settings(std::string_view settings_text);

// The same from the file in the data folder; the defaults when the folder
// or the file cannot be read.
double launch_zoom(const Result<std::filesystem::path>& app_dir);
std::string launch_theme_mode(const Result<std::filesystem::path>& app_dir);

struct Rgb {
    uint8_t r = 255, g = 255, b = 255;
    bool operator==(const Rgb&) const = default;
};

inline constexpr Rgb kLightBackground{255, 255, 255};
inline constexpr Rgb kDarkBackground{41, 44, 51};

// What the window's own theme becomes for a mode (compared exactly).
enum class ThemeRequest { Light, Dark, FollowSystem };
ThemeRequest theme_request(std::string_view mode);

// What the desktop's theme turned out to be, when it could be asked.
enum class SystemTheme { Light, Dark, Unknown };

// The window background for a mode: light and obsidian fixed, any other
// mode after the system's theme (white when it cannot be told).
Rgb background_for(std::string_view mode, SystemTheme system);

}  // namespace qm::appearance
