/*
 * Sizes windows to the width the page asks for, times the zoom. The two plan functions are pure
 * arithmetic on the rectangles they are given; the functions below them read the state from the
 * WindowHost, make a plan and carry it out. The minimum width and the zoom factor are stored in
 * the host, so that a change of zoom can apply the last width again.
 */
#include "appearance/window_size.h"

#include <algorithm>
#include <cmath>

#include "appearance/launch_appearance.h"
#include "dispatch/command_table.h"

namespace qm::appearance {

using dispatch::Answer;
using dispatch::Args;
using dispatch::CallContext;

namespace {

// round(width × zoom) without overflow: the page's width is any 32-bit
// number and the zoom is at most 3.
double scaled(uint32_t width, double zoom) { return std::round(static_cast<double>(width) * zoom); }

// The limit is never below 0, as std::clamp needs its bounds in order, and the clamp comes before
// the cast so that the result fits an int.
int capped(double target, std::optional<int> cap) {
    double limit = cap ? static_cast<double>(std::max(*cap, 0)) : static_cast<double>(kWidthCapWithoutMonitor);
    return static_cast<int>(std::clamp(target, 0.0, limit));
}

}  // namespace

// Width 1000 at zoom 1.5 on a monitor 1280 wide: 1500 is capped to 1280, and a window of 1000 ×
// 500 is resized to 1280 × 600. Without a known window size only the minimum is planned.
MinWidthPlan min_width_plan(uint32_t width, double zoom, std::optional<Rect> monitor, std::optional<Size> window) {
    int target = capped(scaled(width, zoom), monitor ? std::optional<int>(monitor->width) : std::nullopt);
    MinWidthPlan plan;
    plan.min_size = {target, kMinWindowHeight};
    if (window && window->width < target) plan.resize = Size{target, std::max(kMinWindowHeight, window->height)};
    return plan;
}

DashboardFitPlan dashboard_fit_plan(uint32_t width, double zoom, Rect frame, std::optional<Rect> monitor) {
    int x = frame.x;
    int target;
    if (monitor) {
        int left = monitor->x;
        int right = monitor->x + monitor->width;
        target = capped(scaled(width, zoom), right - left);
        // Monitor 0 to 1920, frame at 1500, target 800: the right edge would be at 2300, so x
        // becomes 1120. The target is at most the monitor's width, so `left` is always far enough.
        if (x + target > right) x = std::max(right - target, left);
    } else {
        target = capped(scaled(width, zoom), std::nullopt);
    }
    DashboardFitPlan plan;
    // The minimum may not exceed the target, or a narrow fit such as 280 would be forced up to
    // 320.
    plan.min_size = {std::min(target, 320), 500};
    plan.size = {target, std::max(frame.height, 500)};
    plan.x = x;
    plan.y = frame.y;
    return plan;
}

void apply_min_width(WindowHost& host, std::string_view label, uint32_t width, double zoom) {
    if (!host.window_exists(label)) return;
    std::optional<Rect> f = host.frame(label);
    std::optional<Size> size = f ? std::optional<Size>(Size{f->width, f->height}) : std::nullopt;
    MinWidthPlan plan = min_width_plan(width, zoom, host.monitor(label), size);
    host.set_min_size(label, plan.min_size);
    if (plan.resize) host.resize(label, *plan.resize);
}

// The width is stored unscaled, and even when the window doesn't exist, so that set_app_zoom can
// scale it afresh later.
void enforce_min_width(WindowHost& host, std::string_view label, uint32_t width) {
    host.store_min_width(width);
    double zoom = host.zoom_factor();
    apply_min_width(host, label, width, zoom);
}

void set_app_zoom(WindowHost& host, uint32_t percent) {
    double factor = zoom_factor_for_percent(percent);
    host.store_zoom_factor(factor);
    host.set_zoom_everywhere(factor);
    // 0 stands for no minimum to apply. The stored width goes to "main", whichever window asked
    // for it.
    uint32_t width = host.min_width();
    if (width != 0 && host.window_exists("main")) apply_min_width(host, "main", width, factor);
}

void fit_dashboard_width(WindowHost& host, std::string_view label, uint32_t width) {
    double zoom = host.zoom_factor();
    std::optional<Rect> f = host.frame(label);
    if (!f) return;
    DashboardFitPlan plan = dashboard_fit_plan(width, zoom, *f, host.monitor(label));
    // The small minimum is set before the resize, so that an earlier, wider one doesn't stand in
    // the way of narrowing the window.
    host.set_min_size(label, plan.min_size);
    host.resize(label, plan.size);
    host.move(label, plan.x, plan.y);
}

// Each handler holds its own share of the host, which keeps it alive as long as the table has the
// commands.
void register_window_commands(dispatch::CommandTable& t, std::shared_ptr<WindowHost> host) {
    t.add_sync("enforce_min_width", [host](const Args& a, const CallContext& ctx) {
        enforce_min_width(*host, ctx.window_label, a.u32("width"));
        return Answer::success();
    });
    t.add_sync("set_app_zoom", [host](const Args& a, const CallContext&) {
        set_app_zoom(*host, a.u32("percent"));
        return Answer::success();
    });
    t.add_sync("fit_dashboard_width", [host](const Args& a, const CallContext& ctx) {
        fit_dashboard_width(*host, ctx.window_label, a.u32("width"));
        return Answer::success();
    });
}

}  // namespace qm::appearance
