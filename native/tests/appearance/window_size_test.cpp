/*
 * Tests the window size rules in two layers. Tables of cases check the planning functions, which
 * turn a width, a zoom and some rectangles into a plan without touching a window. The later tests
 * call the commands by name through a command table and look at what reached a fake host. That
 * host keeps the zoom factor and the minimum width between calls, so the order of commands within
 * a test matters.
 */
#include <gtest/gtest.h>

#include <map>

#include "appearance/window_size.h"
#include "support/call.h"
#include "support/case_name.h"

namespace qm::appearance {
namespace {

using dispatch::Json;
using qm::test::PrintTo;

// The expected plan is the minimum size, then the size to grow to, which is none when the window
// is already large enough or its size is unknown.
struct MinWidthCase {
    const char* name;
    uint32_t width;
    double zoom;
    std::optional<Rect> monitor;
    std::optional<Size> window;
    MinWidthPlan expected;
};

class MinWidthRuleTest : public ::testing::TestWithParam<MinWidthCase> {};

TEST_P(MinWidthRuleTest, ScalesCapsAndWidens) {
    const MinWidthCase& c = GetParam();
    EXPECT_EQ(min_width_plan(c.width, c.zoom, c.monitor, c.window), c.expected);
}

// The minimum is the width times the zoom, capped at the monitor's width: 1400 at 1.25 is 1750,
// which fits on 2560 but becomes 1440 on a monitor that wide. On the second monitor the cap is its
// width, 1280, and not its right edge at 3200. 1301 at 1.1 is 1431.1 and rounds to 1431. The
// minimum height is 600 at every zoom. 4000000000 times 3 no longer fits in 32 bits, so that row
// also needs the cap to come before any narrowing.
INSTANTIATE_TEST_SUITE_P(
    Cases, MinWidthRuleTest,
    ::testing::Values(
        MinWidthCase{"zoomed", 1400, 1.25, Rect{0, 0, 2560, 1400}, Size{1800, 900}, {{1750, 600}, std::nullopt}},
        MinWidthCase{
            "capped_at_the_monitor", 1400, 1.25, Rect{0, 0, 1440, 900}, Size{1300, 800}, {{1440, 600}, Size{1440, 800}}},
        MinWidthCase{"second_monitor_width_counts_not_its_edge",
                     1600,
                     1.0,
                     Rect{1920, 0, 1280, 1024},
                     Size{1000, 700},
                     {{1280, 600}, Size{1280, 700}}},
        MinWidthCase{"narrower_window_keeps_its_height",
                     1600,
                     1.0,
                     Rect{0, 0, 1920, 1200},
                     Size{1300, 1000},
                     {{1600, 600}, Size{1600, 1000}}},
        MinWidthCase{
            "short_window_gets_600", 1300, 1.0, Rect{0, 0, 1920, 1200}, Size{1200, 400}, {{1300, 600}, Size{1300, 600}}},
        MinWidthCase{"never_shrinks", 1300, 1.0, Rect{0, 0, 1920, 1200}, Size{1700, 900}, {{1300, 600}, std::nullopt}},
        MinWidthCase{"rounded", 1301, 1.1, Rect{0, 0, 3000, 1200}, std::nullopt, {{1431, 600}, std::nullopt}},
        MinWidthCase{"no_monitor_keeps_a_sane_bound",
                     4000000000u,
                     3.0,
                     std::nullopt,
                     Size{1300, 800},
                     {{kWidthCapWithoutMonitor, 600}, Size{kWidthCapWithoutMonitor, 800}}},
        MinWidthCase{"no_monitor_ordinary_width", 1600, 1.5, std::nullopt, std::nullopt, {{2400, 600}, std::nullopt}},
        MinWidthCase{
            "window_size_unknown", 1600, 1.0, Rect{0, 0, 1920, 1200}, std::nullopt, {{1600, 600}, std::nullopt}}),
    qm::test::CaseName());

// The frame is required here, unlike the window size above. The expected plan lists the minimum
// size, the new size, then x and y.
struct FitCase {
    const char* name;
    uint32_t width;
    double zoom;
    Rect frame;
    std::optional<Rect> monitor;
    DashboardFitPlan expected;
};

class DashboardFitRuleTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(DashboardFitRuleTest, KeepsTheWindowOnItsMonitor) {
    const FitCase& c = GetParam();
    EXPECT_EQ(dashboard_fit_plan(c.width, c.zoom, c.frame, c.monitor), c.expected);
}

// The window takes the scaled width even when that makes it narrower, and moves left only as far
// as it must. 1000 at 1.25 is 1250, so x goes from 1000 to 1920 - 1250 = 670. On the second
// monitor the right edge is 1920 + 1280 = 3200, which puts a window of 1200 at 2000. A width of
// 200 lowers the minimum from 320 to 200, and a height of 400 is raised to 500. Without a monitor
// the position stays as it was.
INSTANTIATE_TEST_SUITE_P(
    Cases, DashboardFitRuleTest,
    ::testing::Values(
        FitCase{"fits", 900, 1.0, {100, 50, 1600, 900}, Rect{0, 0, 1920, 1200}, {{320, 500}, {900, 900}, 100, 50}},
        FitCase{"moved_left_at_the_right_edge",
                1000,
                1.25,
                {1000, 40, 600, 900},
                Rect{0, 0, 1920, 1200},
                {{320, 500}, {1250, 900}, 670, 40}},
        FitCase{"wider_than_the_monitor",
                3000,
                1.0,
                {500, 0, 800, 400},
                Rect{0, 0, 1920, 1200},
                {{320, 500}, {1920, 500}, 0, 0}},
        FitCase{"second_monitor",
                1200,
                1.0,
                {2500, 10, 800, 700},
                Rect{1920, 0, 1280, 1024},
                {{320, 500}, {1200, 700}, 2000, 10}},
        FitCase{"narrow_row", 200, 1.0, {10, 10, 800, 700}, Rect{0, 0, 1920, 1200}, {{200, 500}, {200, 700}, 10, 10}},
        FitCase{"no_monitor",
                4000000000u,
                2.0,
                {10, 20, 800, 700},
                std::nullopt,
                {{320, 500}, {kWidthCapWithoutMonitor, 700}, 10, 20}}),
    qm::test::CaseName());

// Windows by label with what the commands did to them.
class FakeWindowHost : public WindowHost {
public:
    // An empty frame plays a window whose geometry cannot be read; an empty min_size shows that no
    // command has set one.
    struct Window {
        std::optional<Rect> frame;
        std::optional<Size> min_size;
        double zoom = 1.0;
    };

    double zoom_factor() override { return factor; }
    void store_zoom_factor(double f) override { factor = f; }
    uint32_t min_width() override { return width; }
    void store_min_width(uint32_t w) override { width = w; }
    void set_zoom_everywhere(double f) override {
        for (auto& [label, w] : windows) w.zoom = f;
    }
    bool window_exists(std::string_view label) override { return windows.count(std::string(label)) > 0; }
    // Indexing the map adds an entry for an unknown label, after which window_exists reports that
    // window as present.
    std::optional<Rect> frame(std::string_view label) override { return windows[std::string(label)].frame; }
    // The label is ignored, so all windows share one screen.
    std::optional<Rect> monitor(std::string_view) override { return screen; }
    void set_min_size(std::string_view label, Size s) override { windows[std::string(label)].min_size = s; }
    void resize(std::string_view label, Size s) override {
        auto& f = windows[std::string(label)].frame;
        // The comma keeps both assignments under the if; a semicolon there would write the height
        // through an empty frame.
        if (f) f->width = s.width, f->height = s.height;
    }
    void move(std::string_view label, int x, int y) override {
        auto& f = windows[std::string(label)].frame;
        if (f) f->x = x, f->y = y;
    }

    double factor = 1.0;
    uint32_t width = 0;
    std::optional<Rect> screen = Rect{0, 0, 1920, 1200};
    std::map<std::string, Window> windows;
};

// Starts with two windows, so a test can tell a command that acts on the calling window from one
// that reaches them all.
struct Fixture {
    std::shared_ptr<FakeWindowHost> host = std::make_shared<FakeWindowHost>();
    dispatch::CommandTable table;
    Fixture() {
        register_window_commands(table, host);
        host->windows["main"].frame = Rect{0, 0, 1300, 800};
        host->windows["book-pdf"].frame = Rect{0, 0, 800, 600};
    }
    // For commands that must succeed, which answer with null. A failed ASSERT leaves only this
    // function, so the test itself carries on.
    void call(const std::string& name, const Json& args, const std::string& window = "main") {
        auto a = test::call(table, name, args, window);
        ASSERT_TRUE(a.has_value());
        ASSERT_TRUE(a->ok) << a->error;
        EXPECT_TRUE(a->value.is_null());
    }
};

// Follows the stored zoom and width from one command to the next. 0 percent is clamped to 0.5, so
// a width of 1400 gives a minimum of 700 and the window of 1300 stays as it is. At 125 percent the
// minimum is worked out again from the stored 1400, not from 700: 1400 * 1.25 = 1750, and the
// window grows to that width with its height kept.
TEST(ZoomCommand, ClampsSetsEveryViewAndReappliesTheMinimum) {
    Fixture f;
    f.call("set_app_zoom", {{"percent", 0}});
    EXPECT_DOUBLE_EQ(f.host->factor, 0.5);
    EXPECT_DOUBLE_EQ(f.host->windows["book-pdf"].zoom, 0.5) << "a zoom command reaches the print window too";
    EXPECT_FALSE(f.host->windows["main"].min_size.has_value()) << "no minimum set yet";

    f.call("enforce_min_width", {{"width", 1400}});
    EXPECT_EQ(f.host->windows["main"].min_size, (Size{700, 600}));
    f.call("set_app_zoom", {{"percent", 125}});
    EXPECT_EQ(f.host->windows["main"].min_size, (Size{1750, 600}));
    EXPECT_EQ(f.host->windows["main"].frame, (Rect{0, 0, 1750, 800}));
}

// A window of 1700 is wider than both minimums, so neither call changes its frame. The second
// request is smaller and still replaces the first, so a minimum can go down again.
TEST(MinWidthCommand, ActsOnTheCallingWindowAndNeverShrinksIt) {
    Fixture f;
    f.host->windows["main"].frame = Rect{0, 0, 1700, 900};
    f.call("enforce_min_width", {{"width", 1600}});
    EXPECT_EQ(f.host->width, 1600u);
    EXPECT_EQ(f.host->windows["main"].frame, (Rect{0, 0, 1700, 900}));
    f.call("enforce_min_width", {{"width", 1300}});
    EXPECT_EQ(f.host->windows["main"].min_size, (Size{1300, 600}));
    EXPECT_EQ(f.host->windows["main"].frame, (Rect{0, 0, 1700, 900}));
}

// 800 at 1.5 is 1200. Starting at x 1200 the window would end at 2400, past the screen's 1920, so
// x becomes 1920 - 1200 = 720 while y and the height stay. The unchanged main window shows that
// only the caller is resized.
TEST(DashboardFitCommand, ResizesTheCallingWindowWithTheZoom) {
    Fixture f;
    f.host->factor = 1.5;
    f.host->windows["dashboard"].frame = Rect{1200, 30, 1600, 900};
    f.call("fit_dashboard_width", {{"width", 800}}, "dashboard");
    EXPECT_EQ(f.host->windows["dashboard"].frame, (Rect{720, 30, 1200, 900}));
    EXPECT_EQ(f.host->windows["dashboard"].min_size, (Size{320, 500}));
    EXPECT_EQ(f.host->windows["main"].frame, (Rect{0, 0, 1300, 800}));
}

// The call must still succeed: a frame that cannot be read is no error, and the missing minimum
// shows that nothing was applied in part.
TEST(DashboardFitCommand, DoesNothingWhenTheWindowCannotBeRead) {
    Fixture f;
    f.host->windows["dashboard"].frame = std::nullopt;
    f.call("fit_dashboard_width", {{"width", 800}}, "dashboard");
    EXPECT_FALSE(f.host->windows["dashboard"].min_size.has_value());
}

TEST(WindowCommands, RejectBadWidthsBeforeRunning) {
    Fixture f;
    // One width is negative, one is a single step past the largest unsigned 32-bit number, and one
    // is text. The table is called directly because Fixture::call expects success.
    for (Json args : {Json{{"width", -5}}, Json{{"width", 4294967296}}, Json{{"width", "1400"}}}) {
        auto a = test::call(f.table, "enforce_min_width", args);
        ASSERT_TRUE(a.has_value());
        EXPECT_FALSE(a->ok) << args.dump();
    }
    // The width still at its starting value shows that nothing was stored by the refused calls.
    EXPECT_EQ(f.host->width, 0u);
}

}  // namespace
}  // namespace qm::appearance
