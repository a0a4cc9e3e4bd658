#include "shell/desktop_session.h"

#include <algorithm>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "base/files.h"
#include "config/app_config.h"
#include "shell/application.h"
#include "web/events.h"
#include "windows/window_registry.h"

namespace qm::app {

namespace {

constexpr const char* kMain = "main";

std::string file_url(const std::string& path) {
    gchar* uri = g_filename_to_uri(path.c_str(), nullptr, nullptr);
    std::string out = uri ? uri : "";
    g_free(uri);
    return out;
}

bool is_project_path(const std::string& path) {
    std::string lower = ascii_lower(path);
    return g_path_is_absolute(path.c_str()) && lower.size() > 5 && lower.ends_with(".qlmr");
}

}  // namespace

DesktopSession::~DesktopSession() { g_clear_object(&m_gapp); }

bool DesktopSession::claim_or_hand_over(const std::vector<std::string>& documents, bool automation) {
    m_gapp = g_application_new(config::kIdentifier, G_APPLICATION_HANDLES_OPEN);
    g_signal_connect(m_gapp, "open", G_CALLBACK(on_open), this);
    g_signal_connect(m_gapp, "activate", G_CALLBACK(on_activate), this);
    GError* error = nullptr;
    if (!g_application_register(m_gapp, nullptr, &error)) {
        std::fprintf(stderr, "not on the session bus (%s): documents opened later start another copy\n",
                     error ? error->message : "unknown error");
        g_clear_error(&error);
        g_clear_object(&m_gapp);
        return true;
    }
    if (!g_application_get_is_remote(m_gapp)) return true;
    if (automation) {
        // A driven copy must show its own window to its driver.
        g_clear_object(&m_gapp);
        return true;
    }
    if (documents.empty()) {
        g_application_activate(m_gapp);
    } else {
        std::vector<GFile*> files;
        for (const auto& doc : documents) files.push_back(g_file_new_for_path(doc.c_str()));
        g_application_open(m_gapp, files.data(), static_cast<gint>(files.size()), "");
        for (GFile* f : files) g_object_unref(f);
    }
    // The call leaves on the bus's own thread; it must be out before this copy ends.
    if (GDBusConnection* bus = g_application_get_dbus_connection(m_gapp))
        g_dbus_connection_flush_sync(bus, nullptr, nullptr);
    return false;
}

void DesktopSession::watch(AppWindow& w) {
    if (w.label != kMain) return;
    m_listening = false;
    m_page_gone = false;
    m_close_asked = false;
    g_signal_connect(w.window, "delete-event", G_CALLBACK(on_delete), this);
    g_signal_connect(w.view, "web-process-terminated", G_CALLBACK(on_terminated), this);
    g_signal_connect(w.view, "load-changed", G_CALLBACK(on_load_changed), this);
}

void DesktopSession::listen_for_close(std::string_view label, bool on) {
    if (label != kMain) return;
    m_listening = on;
    // Said again after a question was cancelled: no close is waiting any more.
    m_close_asked = false;
}

std::vector<std::string> DesktopSession::take_handed_over() { return std::exchange(m_waiting, {}); }

void DesktopSession::receive(const std::vector<std::string>& paths) {
    // One project is open at a time: a delivery brings its first project file.
    auto first = std::find_if(paths.begin(), paths.end(), is_project_path);
    if (first != paths.end()) {
        if (Status granted = m_app.state().grants->grant(*first); !granted)
            std::fprintf(stderr, "%s: %s\n", first->c_str(), granted.error().c_str());
        m_waiting.push_back(file_url(*first));
    }
    // The registry exists before the main loop first runs, so before any delivery.
    AppWindow& main = bring_main_forward();
    if (first != paths.end()) emit_event(main.view, "host-documents-handed-over", nullptr);
}

AppWindow& DesktopSession::bring_main_forward() {
    if (AppWindow* main = m_app.windows().find(kMain)) {
        gtk_window_deiconify(main->window);
        gtk_window_present(main->window);
        return *main;
    }
    // A page that starts now takes the waiting documents when it mounts.
    return m_app.windows().create(m_app.config().main_window);
}

void DesktopSession::on_open(GApplication*, GFile** files, gint n, const gchar*, gpointer self) {
    std::vector<std::string> paths;
    for (gint i = 0; i < n; ++i) {
        gchar* p = g_file_get_path(files[i]);
        if (p) paths.emplace_back(p);
        g_free(p);
    }
    static_cast<DesktopSession*>(self)->receive(paths);
}

void DesktopSession::on_activate(GApplication*, gpointer self) {
    static_cast<DesktopSession*>(self)->bring_main_forward();
}

gboolean DesktopSession::on_delete(GtkWidget*, GdkEvent*, gpointer data) {
    auto* self = static_cast<DesktopSession*>(data);
    if (!self->m_listening || self->m_page_gone) return FALSE;
    // The page answers: it saves or lets go, then destroys the window itself.
    self->m_close_asked = true;
    if (AppWindow* main = self->m_app.windows().find(kMain)) emit_event(main->view, "host-close-requested", nullptr);
    return TRUE;
}

void DesktopSession::on_terminated(WebKitWebView*, WebKitWebProcessTerminationReason, gpointer data) {
    // No page is left to ask; a close goes straight through, and one the
    // page was asked about (its death is often noticed only then) goes now.
    auto* self = static_cast<DesktopSession*>(data);
    self->m_page_gone = true;
    if (!self->m_close_asked) return;
    self->m_close_asked = false;
    if (AppWindow* main = self->m_app.windows().find(kMain)) gtk_widget_destroy(GTK_WIDGET(main->window));
}

void DesktopSession::on_load_changed(WebKitWebView*, WebKitLoadEvent event, gpointer data) {
    if (event != WEBKIT_LOAD_STARTED) return;
    // A new page (a reload, or one after a crash) listens only once it says so.
    auto* self = static_cast<DesktopSession*>(data);
    self->m_listening = false;
    self->m_page_gone = false;
    self->m_close_asked = false;
}

}  // namespace qm::app
