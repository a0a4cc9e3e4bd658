#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "dispatch/command_table_fwd.h"

namespace qm::appearance {

// A rectangle in logical pixels.
struct Rect {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const Rect&) const = default;
};

struct Size {
    int width = 0, height = 0;
    bool operator==(const Size&) const = default;
};

// The widest window the shell asks for when the monitor cannot be read: a
// zoomed width from the page must still not make a window wider than any
// screen.
inline constexpr int kWidthCapWithoutMonitor = 7680;
inline constexpr int kMinWindowHeight = 600;

// What applying a minimum width does to a window.
struct MinWidthPlan {
    Size min_size;               // the window's new minimum
    std::optional<Size> resize;  // set when the window is narrower than it

    bool operator==(const MinWidthPlan&) const = default;
};

// round(width × zoom), capped at the monitor's width (or at the fixed cap
// when there is no monitor), × 600; a narrower window is widened, keeping
// its height (at least 600).
MinWidthPlan min_width_plan(uint32_t width, double zoom, std::optional<Rect> monitor, std::optional<Size> window);

struct DashboardFitPlan {
    Size min_size;
    Size size;
    int x = 0, y = 0;

    bool operator==(const DashboardFitPlan&) const = default;
};

// round(zoom × width), kept inside the monitor (moved left when it would
// pass the right edge, never past the left one); minimum (min(target, 320),
// 500); height kept, at least 500.
DashboardFitPlan dashboard_fit_plan(uint32_t width, double zoom, Rect frame, std::optional<Rect> monitor);

// The windows and the zoom state as the sizing and zoom commands reach
// them; failures of the window calls are the host's to ignore.
class WindowHost {
public:
    virtual ~WindowHost() = default;
    virtual double zoom_factor() = 0;
    virtual void store_zoom_factor(double factor) = 0;
    virtual uint32_t min_width() = 0;
    virtual void store_min_width(uint32_t width) = 0;
    // Every web view of the application, whatever its window.
    virtual void set_zoom_everywhere(double factor) = 0;
    virtual bool window_exists(std::string_view label) = 0;
    // Outer size and position; none when they cannot be read.
    virtual std::optional<Rect> frame(std::string_view label) = 0;
    // The work area of the monitor the window is on.
    virtual std::optional<Rect> monitor(std::string_view label) = 0;
    virtual void set_min_size(std::string_view label, Size size) = 0;
    virtual void resize(std::string_view label, Size size) = 0;
    virtual void move(std::string_view label, int x, int y) = 0;
};

void apply_min_width(WindowHost& host, std::string_view label, uint32_t width, double zoom);
void enforce_min_width(WindowHost& host, std::string_view label, uint32_t width);
void set_app_zoom(WindowHost& host, uint32_t percent);
void fit_dashboard_width(WindowHost& host, std::string_view label, uint32_t width);

// enforce_min_width, set_app_zoom and fit_dashboard_width; the two sizing
// commands act on the calling window.
void register_window_commands(dispatch::CommandTable& table, std::shared_ptr<WindowHost> host);

}  // namespace qm::appearance
