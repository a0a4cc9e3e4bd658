/*
 * Carries out the platform table's window operations on GTK windows. An operation on an existing
 * window looks it up by label at that moment, so a window that has closed meanwhile is skipped
 * quietly instead of being reached through a stale pointer. One host object serves the whole
 * table, and the file scope is worked out anew whenever the table asks for it. Both hold the
 * Application by reference, so it must outlive the table.
 */
#include "platform/window_ops.h"

#include <gio/gio.h>

#include "platform/opener.h"
#include "platform/window_op_table.h"
#include "shell/application.h"
#include "web/events.h"

namespace qm::app {

using platform::WindowAction;

namespace {

// Gives an empty string when GLib cannot convert the path, for example because it is not absolute.
std::string file_url(const std::string& path) {
    gchar* uri = g_filename_to_uri(path.c_str(), nullptr, nullptr);
    std::string out = uri ? uri : "";
    g_free(uri);
    return out;
}

// The page asks on the primary button's press, which has already reached the
// web view by the time the call runs, so the move starts from where the
// pointer is now; the window manager follows it until the button is released.
void begin_move_drag(GtkWindow* window) {
    GdkDisplay* display = gtk_widget_get_display(GTK_WIDGET(window));
    GdkSeat* seat = display ? gdk_display_get_default_seat(display) : nullptr;
    GdkDevice* pointer = seat ? gdk_seat_get_pointer(seat) : nullptr;
    if (!pointer) return;
    gint x = 0, y = 0;
    gdk_device_get_position(pointer, nullptr, &x, &y);
    // No button event is at hand here, so GDK_CURRENT_TIME stands in for its timestamp.
    gtk_window_begin_move_drag(window, GDK_BUTTON_PRIMARY, x, y, GDK_CURRENT_TIME);
}

class GtkWindowOpsHost : public platform::WindowOpsHost {
public:
    explicit GtkWindowOpsHost(Application& app) : m_app(app) {}

    bool window_exists(std::string_view label) override { return find(label) != nullptr; }

    void create_window(const config::WindowConfig& cfg) override { m_app.windows().create(cfg); }

    void act(std::string_view label, WindowAction action) override {
        AppWindow* w = find(label);
        if (!w) return;
        switch (action) {
        case WindowAction::Show: gtk_widget_show(GTK_WIDGET(w->window)); break;
        case WindowAction::Focus: gtk_window_present(w->window); break;
        case WindowAction::Unminimize: gtk_window_deiconify(w->window); break;
        // Close sends a delete-event, which a handler may stop; the desktop session does so for
        // "main" while its page is listening. Destroy below skips that question, so it is the one
        // that ends a window whose page has already answered.
        case WindowAction::Close: gtk_window_close(w->window); break;
        case WindowAction::Destroy: gtk_widget_destroy(GTK_WIDGET(w->window)); break;
        case WindowAction::StartDragging: begin_move_drag(w->window); break;
        }
    }

    void set_keep_above(std::string_view label, bool on) override {
        if (AppWindow* w = find(label)) gtk_window_set_keep_above(w->window, on ? TRUE : FALSE);
    }

    void set_dark_theme(std::optional<bool> dark) override {
        // GTK 3 has one colour scheme per application.
        GtkSettings* settings = gtk_settings_get_default();
        // No value means neither light nor dark: the reset drops what the application set, and the
        // desktop's own setting applies again.
        if (!dark) {
            gtk_settings_reset_property(settings, "gtk-application-prefer-dark-theme");
        } else {
            g_object_set(settings, "gtk-application-prefer-dark-theme", *dark ? TRUE : FALSE, nullptr);
        }
    }

    void emit(std::string_view label, std::string_view event, const dispatch::Json& payload) override {
        if (AppWindow* w = find(label)) emit_event(w->view, event, payload);
    }

    // The app:: qualifier is needed: a bare open_url would find this member first and call itself
    // without end.
    Status open_url(std::string_view url) override { return app::open_url(url); }

    Status reveal(const std::filesystem::path& path) override { return reveal_in_file_manager(path); }

    // The list is rebuilt from the launch options on each call and not used up, in command-line
    // order.
    std::vector<std::string> launch_document_urls() override {
        std::vector<std::string> urls;
        for (const auto& doc : m_app.launch().documents) urls.push_back(file_url(doc));
        return urls;
    }

private:
    AppWindow* find(std::string_view label) { return m_app.windows().find(std::string(label)); }

    Application& m_app;
};

}  // namespace

void register_window_ops(dispatch::CommandTable& t, Application& app) {
    platform::register_window_ops(t, std::make_shared<GtkWindowOpsHost>(app),
                                  [&app]() -> Result<platform::FsScope> { return app.fs_scope(); });
}

}  // namespace qm::app
