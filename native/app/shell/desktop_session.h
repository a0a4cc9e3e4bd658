#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <gio/gio.h>
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include "platform/desktop_session_op_table.h"

namespace qm::app {

class Application;
struct AppWindow;

// The application as one copy on the desktop: it holds the application's
// name on the session bus, so a second start hands its documents to this one
// and ends; and it keeps a close of "main" from losing work, asking the page
// first while the page says it listens.
class DesktopSession : public platform::DesktopSessionHost {
public:
    explicit DesktopSession(Application& app) : m_app(app) {}
    ~DesktopSession() override;
    DesktopSession(const DesktopSession&) = delete;
    DesktopSession& operator=(const DesktopSession&) = delete;

    // Takes the application's name on the session bus. False when another
    // copy holds it and has been handed `documents` (or asked to come
    // forward): this copy then exits 0. A copy under automation, or one
    // without a session bus, runs on its own and answers true.
    bool claim_or_hand_over(const std::vector<std::string>& documents, bool automation);

    // Guards the close of a new "main" window; other windows close freely.
    void watch(AppWindow& window);

    void listen_for_close(std::string_view label, bool on) override;
    std::vector<std::string> take_handed_over() override;

private:
    static void on_open(GApplication* gapp, GFile** files, gint n, const gchar* hint, gpointer self);
    static void on_activate(GApplication* gapp, gpointer self);
    static gboolean on_delete(GtkWidget* widget, GdkEvent* event, gpointer self);
    static void on_terminated(WebKitWebView* view, WebKitWebProcessTerminationReason reason, gpointer self);
    static void on_load_changed(WebKitWebView* view, WebKitLoadEvent event, gpointer self);

    // Grants the paths as the person's own choice, keeps them for the page
    // and tells "main" (made again when it was closed) to take them.
    void receive(const std::vector<std::string>& paths);
    // "main", brought forward, or made anew when it is gone.
    AppWindow& bring_main_forward();

    Application& m_app;
    GApplication* m_gapp = nullptr;
    // Whether the page of "main" answers close requests, and whether its
    // web process is still there to answer.
    bool m_listening = false;
    bool m_page_gone = false;
    // A close was stopped for the page and not yet answered.
    bool m_close_asked = false;
    std::vector<std::string> m_waiting;
};

}  // namespace qm::app
