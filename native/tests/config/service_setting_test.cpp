// Which service origin the shell lets the page reach, read from the
// settings file the interface writes.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "config/service_setting.h"
#include "support/temp_dir.h"

using namespace qm::config;

namespace {

// The check judges the whole text: https with a host and an optional port, or plain http with
// exactly the address 127.0.0.1.
TEST(ServiceSetting, OnlyAnHttpsOriginOrTheLoopbackOnePasses) {
    struct OriginCase {
        const char* text;
        bool passes;
    };
    for (auto c : std::vector<OriginCase>{
             {"https://service.com", true},
             {"https://api.service.com:8443", true},
             {"http://127.0.0.1:5173", true},
             {"http://127.0.0.1", true},
             {"http://service.com", false},         // plain http leaves this computer
             {"http://localhost:5173", false},      // only the loopback address itself
             {"http://127.0.0.1.evil.com", false},  // look-alike of the loopback address
             {"https://service.com/", false},       // an origin has no path
             {"https://service.com/api", false},
             {"https://user@service.com", false},  // no user part
             {"https://service.com?x=1", false},
             {"https://Service.com", false},  // written as the page's URL parser writes it
             {"https://service..com", false},
             {"https://-service.com", false},
             {"https://service.com:0", false},
             {"https://service.com https://evil.com", false},  // one origin, never a list
             {"https://service.com;script-src *", false},
             {"", false},
             {"javascript:alert(1)", false},
         }) {
        EXPECT_EQ(is_service_origin(c.text), c.passes) << c.text;
    }
}

TEST(ServiceSetting, TheOriginComesFromItsMemberOrIsEmpty) {
    struct SettingsCase {
        const char* text;
        const char* origin;
    };
    // A member of the wrong type, at either level, a refused origin, a missing member, text that
    // is not JSON and empty text all come back as the empty origin, not as an error.
    for (auto c : std::vector<SettingsCase>{
             {R"({"service":{"origin":"https://service.com","appKey":"00"}})", "https://service.com"},
             {R"({"service":{"origin":"http://evil.com"}})", ""},
             {R"({"service":{"origin":42}})", ""},
             {R"({"service":"https://service.com"})", ""},
             {R"({"appearance":{"zoom":100}})", ""},
             {"not json", ""},
             {"", ""},
         }) {
        EXPECT_EQ(service_origin_from_settings(c.text), c.origin) << c.text;
    }
}

TEST(ServiceSetting, TheLaunchPolicyLetsThePageReachTheSetOrigin) {
    qm::test::TempDir dir;
    EXPECT_EQ(launch_outside_origins(dir.path()).service, "") << "no settings file: offline";
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the next line reads the file.
    std::ofstream(dir.path() / "qm-settings-v1.json") << R"({"service":{"origin":"http://127.0.0.1:8123"}})";
    OutsideOrigins origins = launch_outside_origins(dir.path());
    EXPECT_EQ(origins.service, "http://127.0.0.1:8123");
    EXPECT_NE(content_security_policy(origins).find("connect-src 'self' http://127.0.0.1:8123;"), std::string::npos);
    // The folder may arrive as an error instead of a path. That ends like a folder without a
    // settings file, with no service origin.
    EXPECT_EQ(launch_outside_origins(qm::make_error("no data folder")).service, "");
}

TEST(ServiceSetting, ThePolicyNamesExactlyTheMapServicesThatAreSet) {
    struct MapsCase {
        const char* text;
        // The origins expected in each list; an empty list means the settings added none of that
        // kind.
        std::vector<std::string> tiles, elevation, geocoder;
    };
    // Each map member is checked on its own by the origin rule, so a path, a list of two origins
    // or an empty text leaves its list empty. "styles" fills map_tiles and "elevation" fills
    // elevation_tiles, while "webMap" fills none of the three. The last row shows that a service
    // origin alone sets no map service.
    for (const auto& c : std::vector<MapsCase>{
             {R"({"service":{"maps":{"styles":"https://tiles.example","elevation":"https://dem.example",
                 "geocoder":"http://127.0.0.1:9300","webMap":"https://look.example"}}})",
              {"https://tiles.example"},
              {"https://dem.example"},
              {"http://127.0.0.1:9300"}},
             {R"({"service":{"maps":{"geocoder":"https://geo.example/api"}}})", {}, {}, {}},  // a path is no origin
             {R"({"service":{"maps":{"styles":"https://a.example https://b.example"}}})", {}, {}, {}},
             {R"({"service":{"maps":{"geocoder":""}}})", {}, {}, {}},
             {R"({"service":{"maps":"https://tiles.example"}})", {}, {}, {}},
             {R"({"service":{"origin":"https://service.com"}})", {}, {}, {}},
         }) {
        OutsideOrigins o = outside_origins_from_settings(c.text);
        EXPECT_EQ(o.map_tiles, c.tiles) << c.text;
        EXPECT_EQ(o.elevation_tiles, c.elevation) << c.text;
        EXPECT_EQ(o.geocoder, c.geocoder) << c.text;
    }
    OutsideOrigins o = outside_origins_from_settings(
        R"({"service":{"origin":"http://127.0.0.1:8123","maps":{"geocoder":"http://127.0.0.1:9300","webMap":"https://look.example"}}})");
    auto policy = content_security_policy(o);
    // The geocoder comes after the service in connect-src, and the closing semicolon proves that
    // nothing follows it.
    EXPECT_NE(policy.find("connect-src 'self' http://127.0.0.1:8123 http://127.0.0.1:9300;"), std::string::npos)
        << policy;
    // Searches the entire policy, so the web map's host may not turn up under another directive
    // either.
    EXPECT_EQ(policy.find("look.example"), std::string::npos) << "the web map opens in the browser, never in the page";
}

}  // namespace
