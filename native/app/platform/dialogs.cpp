#include "platform/dialogs.h"

#include <gtk/gtk.h>

#include <memory>
#include <string>
#include <vector>

#include "shell/application.h"

namespace qm::app {

using dispatch::Answer;
using dispatch::Args;
using dispatch::Json;

namespace {

struct Filter {
    std::string name;
    std::vector<std::string> extensions;
};

std::vector<Filter> read_filters(const Json& args) {
    std::vector<Filter> out;
    auto it = args.find("filters");
    if (it == args.end() || !it->is_array()) return out;
    for (const auto& f : *it) {
        if (!f.is_object() || !f.contains("name") || !f["name"].is_string()) continue;
        Filter filter{f["name"].get<std::string>(), {}};
        if (f.contains("extensions") && f["extensions"].is_array())
            for (const auto& e : f["extensions"])
                if (e.is_string()) filter.extensions.push_back(e.get<std::string>());
        out.push_back(std::move(filter));
    }
    return out;
}

std::string text_or(const Json& args, const char* key, const std::string& fallback) {
    auto it = args.find(key);
    return it != args.end() && it->is_string() ? it->get<std::string>() : fallback;
}

// A case-insensitive glob of one extension ("*.[qQ][lL][mM][rR]").
std::string glob_for(const std::string& ext) {
    std::string g = "*.";
    for (char c : ext) {
        if (g_ascii_isalpha(c)) {
            g += '[';
            g += g_ascii_tolower(c);
            g += g_ascii_toupper(c);
            g += ']';
        } else {
            g += c;
        }
    }
    return g;
}

GtkWindow* parent_of(Application& app, const std::string& label) {
    auto* w = app.windows().find(label);
    return w ? w->window : nullptr;
}

void run_chooser(Application& app, const std::string& label, GtkFileChooserAction action, const Json& args,
                 dispatch::Reply reply) {
    std::string title = text_or(args, "title", action == GTK_FILE_CHOOSER_ACTION_SAVE ? "Save" : "Open");
    GtkFileChooserNative* chooser = gtk_file_chooser_native_new(
        title.c_str(), parent_of(app, label), action, action == GTK_FILE_CHOOSER_ACTION_SAVE ? "_Save" : "_Open",
        "_Cancel");
    GtkFileChooser* fc = GTK_FILE_CHOOSER(chooser);
    gtk_native_dialog_set_modal(GTK_NATIVE_DIALOG(chooser), TRUE);
    // A folder chooser would hide every folder a filter does not match, and
    // packages such as ".scriv" are folders the writer has to browse through.
    bool choosing_folder = action == GTK_FILE_CHOOSER_ACTION_SELECT_FOLDER;
    for (const auto& f : choosing_folder ? std::vector<Filter>{} : read_filters(args)) {
        GtkFileFilter* filter = gtk_file_filter_new();
        gtk_file_filter_set_name(filter, f.name.c_str());
        for (const auto& e : f.extensions) gtk_file_filter_add_pattern(filter, glob_for(e).c_str());
        gtk_file_chooser_add_filter(fc, filter);
    }
    std::string default_path = text_or(args, "defaultPath", "");
    if (!default_path.empty()) {
        gchar* dir = g_path_get_dirname(default_path.c_str());
        gchar* base = g_path_get_basename(default_path.c_str());
        bool has_dir = default_path.find('/') != std::string::npos && g_path_is_absolute(default_path.c_str());
        if (has_dir) gtk_file_chooser_set_current_folder(fc, dir);
        if (action == GTK_FILE_CHOOSER_ACTION_SAVE) gtk_file_chooser_set_current_name(fc, base);
        g_free(dir);
        g_free(base);
    }
    if (action == GTK_FILE_CHOOSER_ACTION_SAVE) gtk_file_chooser_set_do_overwrite_confirmation(fc, TRUE);

    auto* holder = new dispatch::Reply(std::move(reply));
    g_signal_connect(chooser, "response", G_CALLBACK(+[](GtkNativeDialog* d, gint response, gpointer data) {
                         std::unique_ptr<dispatch::Reply> r(static_cast<dispatch::Reply*>(data));
                         Json result = nullptr;
                         if (response == GTK_RESPONSE_ACCEPT) {
                             gchar* file = gtk_file_chooser_get_filename(GTK_FILE_CHOOSER(d));
                             if (file) result = std::string(file);
                             g_free(file);
                         }
                         (*r)(Answer::success(result));
                         g_object_unref(d);
                     }),
                     holder);
    gtk_native_dialog_show(GTK_NATIVE_DIALOG(chooser));
}

}  // namespace

void register_dialog_ops(dispatch::CommandTable& t, Application& app) {
    t.add("plugin:dialog|open", [&app](const Json& args, const dispatch::CallContext& ctx, dispatch::Reply reply) {
        bool folder = args.is_object() && args.value("directory", false);
        run_chooser(app, ctx.window_label, folder ? GTK_FILE_CHOOSER_ACTION_SELECT_FOLDER : GTK_FILE_CHOOSER_ACTION_OPEN,
                    args.is_object() ? args : Json::object(), std::move(reply));
    });
    t.add("plugin:dialog|save", [&app](const Json& args, const dispatch::CallContext& ctx, dispatch::Reply reply) {
        run_chooser(app, ctx.window_label, GTK_FILE_CHOOSER_ACTION_SAVE, args.is_object() ? args : Json::object(),
                    std::move(reply));
    });
    t.add("plugin:dialog|message", [&app](const Json& raw, const dispatch::CallContext& ctx, dispatch::Reply reply) {
        Json args = raw.is_object() ? raw : Json::object();
        std::string kind = text_or(args, "kind", "info");
        GtkMessageType type = kind == "error" ? GTK_MESSAGE_ERROR : kind == "warning" ? GTK_MESSAGE_WARNING : GTK_MESSAGE_INFO;
        std::string buttons = text_or(args, "buttons", "ok");
        GtkWidget* dialog = gtk_message_dialog_new(parent_of(app, ctx.window_label), GTK_DIALOG_MODAL, type,
                                                   GTK_BUTTONS_NONE, "%s", text_or(args, "title", "Quillmere").c_str());
        gtk_message_dialog_format_secondary_text(GTK_MESSAGE_DIALOG(dialog), "%s",
                                                 text_or(args, "message", "").c_str());
        if (buttons != "ok")
            gtk_dialog_add_button(GTK_DIALOG(dialog), text_or(args, "cancelLabel", "Cancel").c_str(), GTK_RESPONSE_CANCEL);
        gtk_dialog_add_button(GTK_DIALOG(dialog), text_or(args, "okLabel", "OK").c_str(), GTK_RESPONSE_OK);
        gtk_dialog_set_default_response(GTK_DIALOG(dialog), GTK_RESPONSE_OK);
        auto* holder = new dispatch::Reply(std::move(reply));
        g_signal_connect(dialog, "response", G_CALLBACK(+[](GtkDialog* d, gint response, gpointer data) {
                             std::unique_ptr<dispatch::Reply> r(static_cast<dispatch::Reply*>(data));
                             (*r)(Answer::success(response == GTK_RESPONSE_OK));
                             gtk_widget_destroy(GTK_WIDGET(d));
                         }),
                         holder);
        gtk_widget_show_all(dialog);
    });
}

}  // namespace qm::app
