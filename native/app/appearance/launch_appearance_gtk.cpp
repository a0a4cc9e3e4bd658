/*
 * Applies the launch theme, background colour and zoom to the "main" window, and adapts GTK
 * windows to the interface that the sizing and zoom commands work with. The zoom factor lives in
 * the zoom record of the application state: apply_launch_zoom writes it, the load handler reads it
 * back for each page load, and the window host reads and changes it later. Windows are looked up
 * by label on each call instead of being kept, so a window that has gone gives an empty result or
 * no action. The load handler and the host keep a plain reference to the Application, which must
 * outlive them.
 */
#include "appearance/launch_appearance_gtk.h"

#include <cmath>
#include <string>

#include "appearance/launch_appearance.h"
#include "shell/application.h"

namespace qm::app {

namespace {

using appearance::Rect;
using appearance::Size;

// Judges the theme by its actual background colour, not by its name. The weights give green the
// most influence and blue the least: pure green comes to 0.7152 and counts as light, pure red to
// 0.2126 and counts as dark. A theme that does not define "theme_bg_color" gives Unknown.
appearance::SystemTheme system_theme(GtkWidget* window) {
    GdkRGBA bg;
    if (!gtk_style_context_lookup_color(gtk_widget_get_style_context(window), "theme_bg_color", &bg))
        return appearance::SystemTheme::Unknown;
    double luminance = 0.2126 * bg.red + 0.7152 * bg.green + 0.0722 * bg.blue;
    return luminance < 0.5 ? appearance::SystemTheme::Dark : appearance::SystemTheme::Light;
}

// The rule goes to this window's own style context, so other windows keep their background. The
// context takes its own reference to the provider, which is why ours can be dropped at the end
// whether or not the rule loaded.
void set_window_background(GtkWidget* window, appearance::Rgb c) {
    GtkCssProvider* css = gtk_css_provider_new();
    std::string rule = "window { background-color: rgb(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," +
                       std::to_string(c.b) + "); }";
    if (gtk_css_provider_load_from_data(css, rule.c_str(), -1, nullptr))
        gtk_style_context_add_provider(gtk_widget_get_style_context(window), GTK_STYLE_PROVIDER(css),
                                       GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    g_object_unref(css);
}

void on_load_changed(WebKitWebView* view, WebKitLoadEvent event, gpointer data) {
    // A load passes through here twice, once when the new page is committed and once when it is
    // finished; the earlier stages are ignored.
    if (event != WEBKIT_LOAD_COMMITTED && event != WEBKIT_LOAD_FINISHED) return;
    auto* app = static_cast<Application*>(data);
    AppWindow* w = app->windows().find_by_view(view);
    // The printed book keeps 100 %.
    if (w && w->label == "book-pdf") return;
    // A factor within 0.001 of 1.0 counts as no zoom: 1.0005 is skipped, 1.1 is set.
    double factor = app->state().zoom.with([](ZoomStateRecord& z) { return z.factor; });
    if (std::fabs(factor - 1.0) > 0.001) webkit_web_view_set_zoom_level(view, factor);
}

// Getters and setters for the stored values touch only the zoom record; the other methods act on
// the windows. Storing a factor therefore changes nothing on screen until set_zoom_everywhere is
// called with it.
class GtkWindowHost : public appearance::WindowHost {
public:
    explicit GtkWindowHost(Application& app) : m_app(app) {}

    double zoom_factor() override {
        return m_app.state().zoom.with([](ZoomStateRecord& z) { return z.factor; });
    }
    void store_zoom_factor(double factor) override {
        m_app.state().zoom.with([&](ZoomStateRecord& z) { z.factor = factor; });
    }
    uint32_t min_width() override {
        return m_app.state().zoom.with([](ZoomStateRecord& z) { return static_cast<uint32_t>(z.min_width); });
    }
    void store_min_width(uint32_t width) override {
        m_app.state().zoom.with([&](ZoomStateRecord& z) { z.min_width = width; });
    }
    void set_zoom_everywhere(double factor) override {
        for (AppWindow* w : m_app.windows().all())
            if (w->view) webkit_web_view_set_zoom_level(w->view, factor);
    }
    bool window_exists(std::string_view label) override { return window(label) != nullptr; }
    std::optional<Rect> frame(std::string_view label) override {
        GtkWindow* w = window(label);
        if (!w) return std::nullopt;
        Rect r;
        // GTK fills the rectangle through pointers. A size that is not positive is reported as no
        // frame, so callers do not calculate with an empty rectangle.
        gtk_window_get_size(w, &r.width, &r.height);
        gtk_window_get_position(w, &r.x, &r.y);
        if (r.width <= 0 || r.height <= 0) return std::nullopt;
        return r;
    }
    std::optional<Rect> monitor(std::string_view label) override {
        GtkWindow* w = window(label);
        // The GDK window exists only once the widget is realized; before that there is no monitor
        // to ask for.
        GdkWindow* gdk = w ? gtk_widget_get_window(GTK_WIDGET(w)) : nullptr;
        if (!gdk) return std::nullopt;
        GdkMonitor* m = gdk_display_get_monitor_at_window(gdk_window_get_display(gdk), gdk);
        if (!m) return std::nullopt;
        GdkRectangle area;
        // The work area leaves out panels and docks, and its origin need not be 0,0 on a desktop
        // with several monitors.
        gdk_monitor_get_workarea(m, &area);
        if (area.width <= 0 || area.height <= 0) return std::nullopt;
        return Rect{area.x, area.y, area.width, area.height};
    }
    void set_min_size(std::string_view label, Size size) override {
        GtkWindow* w = window(label);
        if (!w) return;
        GdkGeometry hints{};
        hints.min_width = size.width;
        hints.min_height = size.height;
        // Only the minimum size is flagged as valid, so the zeroed remaining fields of the hints
        // are ignored.
        gtk_window_set_geometry_hints(w, nullptr, &hints, GDK_HINT_MIN_SIZE);
    }
    void resize(std::string_view label, Size size) override {
        // gtk_window_resize accepts only positive sizes, so a zero or negative side makes this a
        // no-op.
        if (GtkWindow* w = window(label); w && size.width > 0 && size.height > 0)
            gtk_window_resize(w, size.width, size.height);
    }
    void move(std::string_view label, int x, int y) override {
        if (GtkWindow* w = window(label)) gtk_window_move(w, x, y);
    }

private:
    GtkWindow* window(std::string_view label) {
        AppWindow* w = m_app.windows().find(std::string(label));
        return w ? w->window : nullptr;
    }

    Application& m_app;
};

}  // namespace

// The theme preference is changed first, because system_theme afterwards reads the colour of the
// theme in force. Without GtkSettings the preference is skipped, but the background is still set.
void apply_launch_appearance(Application& app) {
    std::string mode = appearance::launch_theme_mode(app.app_dir());
    AppWindow* main = app.windows().find("main");
    if (!main) return;
    GtkSettings* settings = gtk_settings_get_default();
    switch (appearance::theme_request(mode)) {
    case appearance::ThemeRequest::Light:
        if (settings) g_object_set(settings, "gtk-application-prefer-dark-theme", FALSE, nullptr);
        break;
    case appearance::ThemeRequest::Dark:
        if (settings) g_object_set(settings, "gtk-application-prefer-dark-theme", TRUE, nullptr);
        break;
    case appearance::ThemeRequest::FollowSystem:
        // Back to the desktop's own choice.
        if (settings) gtk_settings_reset_property(settings, "gtk-application-prefer-dark-theme");
        break;
    }
    appearance::Rgb c = appearance::background_for(mode, system_theme(GTK_WIDGET(main->window)));
    set_window_background(GTK_WIDGET(main->window), c);
    // The same colour again for the web view, which covers the window with a background of its
    // own. GdkRGBA wants 0 to 1 instead of 0 to 255, so 51 becomes 0.2.
    GdkRGBA rgba{c.r / 255.0, c.g / 255.0, c.b / 255.0, 1.0};
    webkit_web_view_set_background_color(main->view, &rgba);
}

void apply_launch_zoom(Application& app) {
    double factor = appearance::launch_zoom(app.app_dir());
    // Stored even when "main" has no web view yet; the load handler then finds the factor at the
    // first page load.
    app.state().zoom.with([&](ZoomStateRecord& z) { z.factor = factor; });
    if (AppWindow* main = app.windows().find("main"); main && main->view)
        webkit_web_view_set_zoom_level(main->view, factor);
}

void install_page_load_hook(Application& app) {
    app.windows().add_created_hook(
        [&app](AppWindow& w) { g_signal_connect(w.view, "load-changed", G_CALLBACK(on_load_changed), &app); });
}

std::shared_ptr<appearance::WindowHost> make_window_host(Application& app) {
    return std::make_shared<GtkWindowHost>(app);
}

}  // namespace qm::app
