#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include "config/app_config.h"
#include "web/transport.h"

namespace qm::app {

struct AppWindow {
    std::string label;
    GtkWindow* window = nullptr;
    WebKitWebView* view = nullptr;
    // The window's vertical box: the web view, and above it the menu bar
    // where the window has one.
    GtkBox* content = nullptr;
    std::unique_ptr<IpcBinding> ipc;
};

struct WebContextOptions {
    std::filesystem::path data_dir;  // browser storage of every window
    std::filesystem::path cache_dir;
    std::string content_security_policy;
    bool automation = false;
};

// Every window of the process by label, over one shared web context, so
// browser storage and broadcast channels are shared by all windows.
class WindowRegistry {
public:
    using DestroyedHook = std::function<void(const std::string& label)>;
    // Runs for each new window before its page starts loading.
    using CreatedHook = std::function<void(AppWindow& window)>;

    WindowRegistry(WebContextOptions options, Transport transport, std::filesystem::path geometry_dir);
    ~WindowRegistry();

    // Creates the window and its web view on the app page `content`;
    // restores its last size and position. A window of that label already
    // open is returned as it is.
    AppWindow& create(const config::WindowConfig& cfg);
    AppWindow* find(const std::string& label);
    AppWindow* find_by_view(WebKitWebView* view);

    void on_destroyed(DestroyedHook hook) { m_destroyed = std::move(hook); }
    void add_created_hook(CreatedHook hook) { m_created.push_back(std::move(hook)); }
    // Every open window, in label order.
    std::vector<AppWindow*> all();
    WebKitWebContext* context() const { return m_context; }
    size_t count() const { return m_windows.size(); }

private:
    static void handle_destroy(GtkWidget* widget, gpointer self);
    static gboolean handle_configure(GtkWidget* widget, GdkEvent* event, gpointer self);
    void save_geometry(const AppWindow& w);
    void restore_geometry(GtkWindow* window, const std::string& label);
    std::filesystem::path geometry_file(const std::string& label) const;

    WebContextOptions m_options;
    Transport m_transport;
    std::filesystem::path m_geometry_dir;
    WebKitWebContext* m_context = nullptr;
    std::map<std::string, std::unique_ptr<AppWindow>> m_windows;
    DestroyedHook m_destroyed;
    std::vector<CreatedHook> m_created;
};

}  // namespace qm::app
