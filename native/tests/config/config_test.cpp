/*
 * Pins the values of the application configuration, the text of the content security policy and
 * the verdicts on which window may make which call. Configuration and policy are both derived from
 * an OutsideOrigins value, so the tests feed the default one, an empty one and a filled one and
 * compare what comes out. Checks on a filled policy search for a directive up to its closing
 * semicolon, so an extra source at its end fails them too.
 */
#include <gtest/gtest.h>

#include "config/app_config.h"
#include "config/permissions.h"

using namespace qm::config;

namespace {

TEST(AppConfig, MainWindowAndIdentity) {
    auto c = build_app_config(default_outside_origins());
    // Stops the test here on an error, since the lines below read through `c` and would have no
    // configuration to look at.
    ASSERT_TRUE(c.ok());
    EXPECT_EQ(c->product_name, "Quillmere");
    EXPECT_EQ(c->version, "1.11.7");
    EXPECT_EQ(c->main_window.label, "main");
    EXPECT_EQ(c->main_window.content, "index.html");
    EXPECT_EQ(c->main_window.title, "Quillmere");
    EXPECT_EQ(c->main_window.width, 1280);
    EXPECT_EQ(c->main_window.height, 800);
    EXPECT_EQ(c->main_window.min_width, 1300);
    EXPECT_EQ(c->main_window.min_height, 600);
    EXPECT_TRUE(c->update_endpoint.empty()) << "offline until a service origin is set";
}

TEST(AppConfig, SecurityPolicyAllowsNoInlineScript) {
    // Compares the whole string, so a directive that is added, dropped or moved fails.
    // 'unsafe-inline' stands under style-src and not under script-src.
    EXPECT_EQ(content_security_policy({}),
              "default-src 'self'; script-src 'self'; style-src 'self' 'unsafe-inline'; img-src 'self' data: blob:; "
              "font-src 'self' data:; connect-src 'self'; worker-src 'self' blob:; object-src 'none'; "
              "base-uri 'self'");
    OutsideOrigins o;
    o.service = "https://service.test";
    o.map_tiles = {"https://tiles.test"};
    std::string csp = content_security_policy(o);
    // A tile origin is added to both img-src and connect-src, while the service origin goes to
    // connect-src alone and comes before the tiles there.
    EXPECT_NE(csp.find("img-src 'self' data: blob: https://tiles.test;"), std::string::npos) << csp;
    EXPECT_NE(csp.find("connect-src 'self' https://service.test https://tiles.test;"), std::string::npos) << csp;
    EXPECT_EQ(build_app_config(o)->update_endpoint, "https://service.test/api/update");
}

TEST(AppConfig, RunTimeWindows) {
    // The topic follows a '#' in the content: "beat-writer" gives "guide#beat-writer", and
    // std::nullopt gives "guide" with no '#'.
    auto guide = guide_window_config(std::string("beat-writer"));
    EXPECT_EQ(guide.content, "guide#beat-writer");
    EXPECT_EQ(guide.title, "How-to Guide");
    EXPECT_EQ(guide_window_config(std::nullopt).content, "guide");
    auto dash = dashboard_window_config();
    EXPECT_EQ(dash.content, "planner/dashboard");
    EXPECT_EQ(dash.title, "Quillmere: Dashboard");
    EXPECT_EQ(dash.width, 1600);
    EXPECT_EQ(dash.min_width, 320);
}

TEST(Permissions, EachWindowMayMakeOnlyItsOwnCalls) {
    struct PermissionCase {
        const char* window;
        const char* call;
        bool allowed;
    };
    // The refused rows matter as much as the allowed ones: a call granted to one window stays
    // refused to another, and an unknown or empty label is refused even calls that a known window
    // may make.
    for (auto c : std::vector<PermissionCase>{
             {"main", "save_file_atomic", true},
             {"main", "plugin:dialog|save", true},
             {"main", "plugin:fs|write_text_file", true},
             {"guide", "plugin:window|set_always_on_top", true},
             {"guide", "plugin:app|version", true},
             {"guide", "plugin:dialog|save", false},
             {"guide", "plugin:fs|write_text_file", false},
             {"guide", "save_file_atomic", false},
             {"guide", "verify_release_notice", true},
             {"guide", "plugin:opener|open_url", true},
             {"guide", "plugin:opener|reveal_item_in_dir", false},
             {"dashboard", "verify_release_notice", true},
             {"dashboard", "plugin:opener|open_url", true},
             {"dashboard", "fit_dashboard_width", true},
             {"dashboard", "reveal_project_file", true},
             {"dashboard", "plugin:fs|read_text_file", false},
             {"dashboard", "save_file_atomic", false},
             {"book-pdf", "book_pdf_take_html", true},
             {"book-pdf", "book_pdf_print", true},
             {"book-pdf", "book_pdf_start", false},
             {"book-pdf", "plugin:opener|open_url", false},
             {"book-pdf", "plugin:app|version", false},
             {"book-pdf", "save_file_atomic", false},
             {"stranger", "plugin:app|version", false},
             {"", "save_file_atomic", false},
         }) {
        EXPECT_EQ(window_may_call(c.window, c.call), c.allowed) << c.window << " → " << c.call;
    }
}

}  // namespace
