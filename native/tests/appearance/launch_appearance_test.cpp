/*
 * Checks how the launch zoom and theme are worked out from the settings text and from the data
 * folder. Two parameterised suites feed raw text to the parsing functions, one row for each case,
 * and a last test goes through a real file in a temporary folder. Missing or unusable settings
 * must give the fallbacks, a zoom of 1.0 and the mode auto, and not an error.
 */
#include <gtest/gtest.h>

#include "appearance/launch_appearance.h"
#include "support/case_name.h"
#include "support/temp_dir.h"

namespace qm::appearance {
namespace {

using qm::test::PrintTo;

// The settings hold a percentage while factor is a multiple, so 125 is expected as 1.25.
struct ZoomCase {
    const char* name;
    std::string settings;
    double factor;
};

class LaunchZoomTest : public ::testing::TestWithParam<ZoomCase> {};

TEST_P(LaunchZoomTest, ReadsOnlyAWholeNumberOfPercent) {
    EXPECT_DOUBLE_EQ(zoom_from_settings(GetParam().settings), GetParam().factor);
}

// Whole numbers out of range are clamped: 20 and 0 give 0.5, and 1000 gives 3.0. Other values are
// ignored and give 1.0, among them 125.0, which is whole but stored as a float, and -120, which is
// not clamped up to 0.5. The largest row is the top of the unsigned 64-bit range; a cast to a
// signed type before the clamp would make it -1 and fail.
INSTANTIATE_TEST_SUITE_P(
    Cases, LaunchZoomTest,
    ::testing::Values(ZoomCase{"clamped_up", R"({"appearance":{"zoom":20}})", 0.5},
                      ZoomCase{"clamped_down", R"({"appearance":{"zoom":1000}})", 3.0},
                      ZoomCase{"in_range", R"({"appearance":{"zoom":125,"themeMode":"light"}})", 1.25},
                      ZoomCase{"zero", R"({"appearance":{"zoom":0}})", 0.5},
                      ZoomCase{"largest_whole_number", R"({"appearance":{"zoom":18446744073709551615}})", 3.0},
                      ZoomCase{"as_text", R"({"appearance":{"zoom":"125"}})", 1.0},
                      ZoomCase{"a_fraction", R"({"appearance":{"zoom":110.5}})", 1.0},
                      ZoomCase{"whole_but_written_as_float", R"({"appearance":{"zoom":125.0}})", 1.0},
                      ZoomCase{"negative", R"({"appearance":{"zoom":-120}})", 1.0},
                      ZoomCase{"absent", R"({"appearance":{}})", 1.0},
                      ZoomCase{"appearance_not_an_object", R"({"appearance":[125]})", 1.0},
                      ZoomCase{"not_json", "{\"appearance\":", 1.0}, ZoomCase{"empty", "", 1.0}),
    qm::test::CaseName());

// One row covers three steps: the mode read from the settings, the request made from that mode,
// and the background picked from the mode and the system theme together. The system theme has no
// part in the first two.
struct ThemeCase {
    const char* name;
    std::string settings;
    SystemTheme system;
    const char* mode;
    ThemeRequest request;
    Rgb background;
};

class LaunchThemeTest : public ::testing::TestWithParam<ThemeCase> {};

TEST_P(LaunchThemeTest, ChoosesThemeAndBackground) {
    const ThemeCase& c = GetParam();
    // The later checks use the mode that was read and not the expected one, so they follow the
    // same path as a launch.
    std::string mode = theme_mode_from_settings(c.settings);
    EXPECT_EQ(mode, c.mode);
    EXPECT_EQ(theme_request(mode), c.request);
    EXPECT_EQ(background_for(mode, c.system), c.background);
}

// Only the exact words obsidian and light fix the theme. Other text, such as Light or dark, is
// kept as the mode but follows the system, so dark on a light desktop gets the light background. A
// value that is no string, or no text at all, becomes auto. With an unknown system theme, auto
// ends on the light background.
INSTANTIATE_TEST_SUITE_P(
    Cases, LaunchThemeTest,
    ::testing::Values(ThemeCase{"obsidian", R"({"appearance":{"themeMode":"obsidian"}})", SystemTheme::Light,
                                "obsidian", ThemeRequest::Dark, kDarkBackground},
                      ThemeCase{"light_on_a_dark_desktop", R"({"appearance":{"themeMode":"light"}})", SystemTheme::Dark,
                                "light", ThemeRequest::Light, kLightBackground},
                      ThemeCase{"auto_on_a_dark_desktop", R"({"appearance":{"themeMode":"auto"}})", SystemTheme::Dark,
                                "auto", ThemeRequest::FollowSystem, kDarkBackground},
                      ThemeCase{"auto_when_the_desktop_cannot_tell", R"({"appearance":{"themeMode":"auto"}})",
                                SystemTheme::Unknown, "auto", ThemeRequest::FollowSystem, kLightBackground},
                      ThemeCase{"compared_exactly", R"({"appearance":{"themeMode":"Light"}})", SystemTheme::Dark,
                                "Light", ThemeRequest::FollowSystem, kDarkBackground},
                      ThemeCase{"dark_is_not_a_mode", R"({"appearance":{"themeMode":"dark"}})", SystemTheme::Light,
                                "dark", ThemeRequest::FollowSystem, kLightBackground},
                      ThemeCase{"not_a_string", R"({"appearance":{"themeMode":1}})", SystemTheme::Dark, "auto",
                                ThemeRequest::FollowSystem, kDarkBackground},
                      ThemeCase{"no_file_text", "", SystemTheme::Light, "auto", ThemeRequest::FollowSystem,
                                kLightBackground}),
    qm::test::CaseName());

TEST(LaunchAppearance, ReadsTheSettingsFileOfTheDataFolder) {
    // The folder starts empty, so the first two checks cover a launch before any settings file
    // exists.
    test::TempDir dir;
    EXPECT_DOUBLE_EQ(launch_zoom(dir.path()), 1.0) << "no file";
    EXPECT_EQ(launch_theme_mode(dir.path()), "auto");
    test::write_text(dir / kSettingsFileName, R"({"appearance":{"zoom":150,"themeMode":"obsidian"}})");
    EXPECT_DOUBLE_EQ(launch_zoom(dir.path()), 1.5);
    EXPECT_EQ(launch_theme_mode(dir.path()), "obsidian");
    // Both functions also accept a failed lookup of the data folder and must answer with the same
    // fallbacks as for a missing file.
    Result<std::filesystem::path> no_folder = make_error("no data folder");
    EXPECT_DOUBLE_EQ(launch_zoom(no_folder), 1.0);
    EXPECT_EQ(launch_theme_mode(no_folder), "auto");
}

}  // namespace
}  // namespace qm::appearance
