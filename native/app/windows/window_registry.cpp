/*
 * Keeps the open windows in a map by label, each a GTK window around a web view made over one
 * shared web context. create builds a window, lays the saved geometry over the configured size,
 * runs the created hooks, starts the page and enters the window in the map last. From then on the
 * GTK signals drive it: configure and state events leave the current geometry on the window
 * object, and the destroy signal writes it to a JSON file, drops the map entry and calls the
 * destroyed hook. The next create with the same label reads that file back.
 */
#include "windows/window_registry.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "base/files.h"
#include "web/navigation_guard.h"

namespace qm::app {

namespace fs = std::filesystem;

namespace {

// A width of 0 means that no size has been recorded yet, and save_geometry then writes nothing.
struct Geometry {
    int x = 0, y = 0, width = 0, height = 0;
    bool maximized = false;
    bool has_position = false;
};

// Where the configure events leave the last geometry until the window closes.
struct WindowGeometry {
    Geometry g;
};

// Names under which data hangs on the GtkWindow itself, so the static signal handlers can get at
// it from the widget alone.
const char* kGeometryKey = "qm-geometry";
const char* kLabelKey = "qm-label";

}  // namespace

WindowRegistry::WindowRegistry(WebContextOptions options, Transport transport, fs::path geometry_dir)
    : m_options(std::move(options)), m_transport(transport), m_geometry_dir(std::move(geometry_dir)) {
    WebKitWebsiteDataManager* data = webkit_website_data_manager_new("base-data-directory", m_options.data_dir.c_str(),
                                                                     "base-cache-directory",
                                                                     m_options.cache_dir.c_str(), nullptr);
    m_context = webkit_web_context_new_with_website_data_manager(data);
    // The context holds its own reference to the data manager, so the one from the constructor
    // call is given up here.
    g_object_unref(data);
    // A moderate memory cache: it also keeps the decoded pictures of a page. With none, a map of a
    // few hundred feature pictures decoded every picture again each time a part of it was painted.
    webkit_web_context_set_cache_model(m_context, WEBKIT_CACHE_MODEL_DOCUMENT_BROWSER);
    if (m_options.automation) webkit_web_context_set_automation_allowed(m_context, TRUE);
}

// The handlers carry this registry as their data, so they are disconnected before anything is
// freed; a later destroy signal would otherwise call into a dead object. Windows still open at
// this point therefore neither save their geometry nor reach the destroyed hook. The context goes
// last, after the bindings.
WindowRegistry::~WindowRegistry() {
    for (auto& [label, w] : m_windows) {
        if (w->window) g_signal_handlers_disconnect_by_data(w->window, this);
    }
    m_windows.clear();
    if (m_context) g_object_unref(m_context);
}

AppWindow* WindowRegistry::find(const std::string& label) {
    auto it = m_windows.find(label);
    return it == m_windows.end() ? nullptr : it->second.get();
}

// The pointers stay owned by the map: each is good only until its window is destroyed, so don't
// keep the list across a return to the main loop.
std::vector<AppWindow*> WindowRegistry::all() {
    std::vector<AppWindow*> out;
    for (auto& [label, w] : m_windows) out.push_back(w.get());
    return out;
}

AppWindow* WindowRegistry::find_by_view(WebKitWebView* view) {
    for (auto& [label, w] : m_windows)
        if (w->view == view) return w.get();
    return nullptr;
}

AppWindow& WindowRegistry::create(const config::WindowConfig& cfg) {
    if (auto* existing = find(cfg.label)) return *existing;
    auto w = std::make_unique<AppWindow>();
    w->label = cfg.label;

    // The content manager comes first because the binding is made on it and the view can take it
    // only at construction, as it does the web context and the automation flag. The view keeps its
    // own reference, so ours is dropped right after.
    WebKitUserContentManager* ucm = webkit_user_content_manager_new();
    w->ipc = std::make_unique<IpcBinding>(m_transport, cfg.label, ucm);
    w->view = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", m_context, "user-content-manager", ucm,
                                           "is-controlled-by-automation", m_options.automation ? TRUE : FALSE,
                                           nullptr));
    g_object_unref(ucm);
    w->ipc->attach(w->view);
    install_navigation_guard(w->view);

    WebKitSettings* settings = webkit_web_view_get_settings(w->view);
    webkit_settings_set_enable_write_console_messages_to_stdout(settings, TRUE);
    webkit_settings_set_enable_developer_extras(settings, m_options.automation ? TRUE : FALSE);
    webkit_settings_set_javascript_can_access_clipboard(settings, TRUE);
    webkit_settings_set_enable_back_forward_navigation_gestures(settings, FALSE);

    w->window = GTK_WINDOW(gtk_window_new(GTK_WINDOW_TOPLEVEL));
    gtk_window_set_title(w->window, cfg.title.c_str());
    gtk_window_set_resizable(w->window, cfg.resizable ? TRUE : FALSE);
    GdkGeometry hints{};
    hints.min_width = cfg.min_width;
    hints.min_height = cfg.min_height;
    gtk_window_set_geometry_hints(w->window, nullptr, &hints, GDK_HINT_MIN_SIZE);
    // A configured size below the minimum is raised to it: width 800 with a minimum of 900 opens
    // at 900.
    gtk_window_set_default_size(w->window, std::max(cfg.width, cfg.min_width), std::max(cfg.height, cfg.min_height));
    // Must follow the default size above, which it replaces when a usable saved size exists;
    // otherwise the configured one stands.
    restore_geometry(w->window, cfg.label);
    w->content = GTK_BOX(gtk_box_new(GTK_ORIENTATION_VERTICAL, 0));
    gtk_box_pack_end(w->content, GTK_WIDGET(w->view), TRUE, TRUE, 0);
    gtk_container_add(GTK_CONTAINER(w->window), GTK_WIDGET(w->content));

    // Both data items are freed by GObject along with the window. They are set before the signals
    // are connected, since the handlers look them up.
    g_object_set_data_full(G_OBJECT(w->window), kLabelKey, g_strdup(cfg.label.c_str()), g_free);
    g_object_set_data_full(G_OBJECT(w->window), kGeometryKey, new WindowGeometry{},
                           [](gpointer p) { delete static_cast<WindowGeometry*>(p); });
    g_signal_connect(w->window, "configure-event", G_CALLBACK(handle_configure), this);
    g_signal_connect(w->window, "window-state-event", G_CALLBACK(handle_configure), this);
    g_signal_connect(w->window, "destroy", G_CALLBACK(handle_destroy), this);

    // The window is not in the map yet: a hook has to use the reference it is given, as find() on
    // this label still returns null and count() leaves it out.
    for (auto& hook : m_created) hook(*w);
    std::string uri = std::string(config::kAppOrigin) + "/" + cfg.content;
    webkit_web_view_load_uri(w->view, uri.c_str());
    gtk_widget_show_all(GTK_WIDGET(w->window));

    // The reference is taken before the pointer is moved into the map; the AppWindow itself stays
    // where it is on the heap, so the reference remains good.
    auto& ref = *w;
    m_windows[cfg.label] = std::move(w);
    return ref;
}

// Serves two signals and tells them apart by the event type. A state event only updates the
// maximized flag; a configure event records size and position only while that flag is off, so the
// normal size isn't overwritten by that of the maximized window. FALSE lets GTK go on with its own
// handling of the event.
gboolean WindowRegistry::handle_configure(GtkWidget* widget, GdkEvent* event, gpointer) {
    auto* geo = static_cast<WindowGeometry*>(g_object_get_data(G_OBJECT(widget), kGeometryKey));
    if (!geo) return FALSE;
    GtkWindow* window = GTK_WINDOW(widget);
    if (event->type == GDK_WINDOW_STATE) {
        geo->g.maximized = (event->window_state.new_window_state & GDK_WINDOW_STATE_MAXIMIZED) != 0;
        return FALSE;
    }
    if (!geo->g.maximized) {
        gtk_window_get_size(window, &geo->g.width, &geo->g.height);
        gtk_window_get_position(window, &geo->g.x, &geo->g.y);
        geo->g.has_position = true;
    }
    return FALSE;
}

// The geometry is saved first, while the window still carries its data. The entry leaves the map
// before the hook runs, so a hook that asks count() no longer finds this window in it.
void WindowRegistry::handle_destroy(GtkWidget* widget, gpointer data) {
    auto* self = static_cast<WindowRegistry*>(data);
    const char* raw = static_cast<const char*>(g_object_get_data(G_OBJECT(widget), kLabelKey));
    std::string label = raw ? raw : "";
    auto it = self->m_windows.find(label);
    if (it == self->m_windows.end()) return;
    self->save_geometry(*it->second);
    // The widgets are going; keep the binding until the view is gone too.
    std::unique_ptr<AppWindow> gone = std::move(it->second);
    self->m_windows.erase(it);
    if (self->m_destroyed) self->m_destroyed(label);
}

fs::path WindowRegistry::geometry_file(const std::string& label) const { return m_geometry_dir / (label + ".json"); }

void WindowRegistry::save_geometry(const AppWindow& w) {
    auto* geo = static_cast<WindowGeometry*>(g_object_get_data(G_OBJECT(w.window), kGeometryKey));
    // No size was recorded, for instance when the window was maximized throughout: an earlier file
    // is left as it is.
    if (!geo || geo->g.width <= 0) return;
    nlohmann::json j{{"x", geo->g.x},
                     {"y", geo->g.y},
                     {"width", geo->g.width},
                     {"height", geo->g.height},
                     {"maximized", geo->g.maximized}};
    // Errors from here on are dropped on purpose: a geometry that cannot be saved must not get in
    // the way of closing the window.
    std::error_code ec;
    fs::create_directories(m_geometry_dir, ec);
    (void)replace_file(geometry_file(w.label), j.dump(), Durability::Unflushed);
}

void WindowRegistry::restore_geometry(GtkWindow* window, const std::string& label) {
    auto text = read_file(geometry_file(label));
    if (!text) return;
    // With exceptions off, text that is not JSON gives a discarded value, which the object test
    // below turns away.
    auto j = nlohmann::json::parse(*text, nullptr, false);
    if (!j.is_object()) return;
    // A missing or non-integer member becomes -1, which fails the range checks below.
    auto num = [&](const char* k) {
        return j.contains(k) && j[k].is_number_integer() ? j[k].get<int>() : -1;
    };
    int width = num("width"), height = num("height"), x = num("x"), y = num("y");
    // Size and position are judged apart: with width 1200, height 800 and x -5, the size is
    // restored and the position left to the window manager. 0 is a valid coordinate but not a
    // valid size.
    if (width > 0 && height > 0 && width < 20000 && height < 20000) gtk_window_set_default_size(window, width, height);
    if (x >= 0 && y >= 0 && x < 20000 && y < 20000) gtk_window_move(window, x, y);
    if (j.value("maximized", false)) gtk_window_maximize(window);
}

}  // namespace qm::app
