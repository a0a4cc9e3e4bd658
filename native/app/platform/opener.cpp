/*
 * Hands outside addresses and local files to the desktop's default handlers through GIO. An
 * outside address must pass a scheme test first, while a local path is turned into a file URI here
 * and goes straight to the same launch helper, which turns a GError into a Status. Showing a file
 * in its folder is asynchronous: the request goes out over the session bus and the reply handler
 * opens the folder if the call fails.
 */
#include "platform/opener.h"

#include <gio/gio.h>

#include <cstdio>

#include "base/files.h"

namespace qm::app {

namespace {

Status launch_uri(const char* uri) {
    GError* error = nullptr;
    if (!g_app_info_launch_default_for_uri(uri, nullptr, &error)) {
        std::string text = error ? error->message : "the desktop could not open it";
        g_clear_error(&error);
        return make_error(text);
    }
    return {};
}

// GLib converts absolute paths only; for a relative one the result is an empty string.
std::string file_uri(const std::filesystem::path& path) {
    gchar* uri = g_filename_to_uri(path.c_str(), nullptr, nullptr);
    std::string out = uri ? uri : "";
    g_free(uri);
    return out;
}

// Owns the folder string passed as data, so it is freed whether the call succeeded or not.
void on_show_items_done(GObject* source, GAsyncResult* result, gpointer data) {
    auto* folder_uri = static_cast<gchar*>(data);
    GError* error = nullptr;
    GVariant* ret = g_dbus_connection_call_finish(G_DBUS_CONNECTION(source), result, &error);
    if (ret) {
        g_variant_unref(ret);
    } else {
        g_clear_error(&error);
        // No file manager answers the call: open the folder instead.
        (void)launch_uri(folder_uri);
    }
    g_free(folder_uri);
}

}  // namespace

bool is_openable_url(std::string_view url) {
    std::string lower = ascii_lower(url.substr(0, 8));
    return lower.starts_with("https://") || lower.starts_with("http://") || lower.starts_with("mailto:");
}

Status open_url(std::string_view url) {
    if (!is_openable_url(url)) return make_error("refused: only web and mail addresses are opened");
    // A string_view need not end in a null byte, so the C call gets a copy.
    return launch_uri(std::string(url).c_str());
}

void open_in_browser(std::string_view url) {
    if (auto s = open_url(url); !s)
        std::fprintf(stderr, "could not open %.*s in the browser: %s\n", static_cast<int>(url.size()), url.data(),
                     s.error().c_str());
}

Status open_file_default(const std::filesystem::path& path) { return launch_uri(file_uri(path).c_str()); }

Status reveal_in_file_manager(const std::filesystem::path& path) {
    std::string uri = file_uri(path);
    std::string folder = file_uri(path.parent_path());
    if (uri.empty()) return make_error("the path cannot be shown");
    GError* error = nullptr;
    GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error);
    if (!bus) {
        g_clear_error(&error);
        return launch_uri(folder.c_str());
    }
    const gchar* uris[] = {uri.c_str(), nullptr};
    // The folder is duplicated because the reply, or the 5000 ms timeout, comes after this
    // function has returned.
    g_dbus_connection_call(bus, "org.freedesktop.FileManager1", "/org/freedesktop/FileManager1",
                           "org.freedesktop.FileManager1", "ShowItems", g_variant_new("(^ass)", uris, ""), nullptr,
                           G_DBUS_CALL_FLAGS_NONE, 5000, nullptr, on_show_items_done, g_strdup(folder.c_str()));
    g_object_unref(bus);
    return {};
}

}  // namespace qm::app
