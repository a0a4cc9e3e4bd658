/*
 * Shows native file choosers and message boxes for the dialog commands. Both methods return as
 * soon as the dialog is on screen; the answer comes later, when the "response" signal calls the
 * given callback. Until then the callback lives on the heap with its pointer as signal data, and
 * the response handler takes it back and frees it. Each dialog is released after its callback has
 * run.
 */
#include "platform/dialogs.h"

#include <gtk/gtk.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/dialog_op_table.h"
#include "shell/application.h"

namespace qm::app {

using platform::ChooserKind;
using platform::ChooserRequest;
using platform::MessageKind;
using platform::MessageRequest;

namespace {

// A case-insensitive glob of one extension ("*.[qQ][lL][mM][rR]").
std::string glob_for(const std::string& ext) {
    std::string g = "*.";
    for (char c : ext) {
        // Only ASCII letters get a bracket pair, whatever the locale; digits and other bytes are
        // copied as they are. "jp2" becomes "*.[jJ][pP]2".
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

// OpenFile leaves the switch and shares the final return, so a value outside the enumeration would
// also open a file.
GtkFileChooserAction action_for(ChooserKind kind) {
    switch (kind) {
    case ChooserKind::OpenFolder: return GTK_FILE_CHOOSER_ACTION_SELECT_FOLDER;
    case ChooserKind::Save: return GTK_FILE_CHOOSER_ACTION_SAVE;
    case ChooserKind::OpenFile: break;
    }
    return GTK_FILE_CHOOSER_ACTION_OPEN;
}

GtkMessageType message_type(MessageKind kind) {
    switch (kind) {
    case MessageKind::Error: return GTK_MESSAGE_ERROR;
    case MessageKind::Warning: return GTK_MESSAGE_WARNING;
    case MessageKind::Info: break;
    }
    return GTK_MESSAGE_INFO;
}

using PathDone = std::function<void(std::optional<std::string>)>;
using OkDone = std::function<void(bool)>;

class GtkDialogHost : public platform::DialogHost {
public:
    explicit GtkDialogHost(Application& app) : m_app(app) {}

    // Calls done with the chosen path, or with nothing when the dialog is cancelled or the choice
    // has no local file name.
    void choose_path(const std::string& parent_label, const ChooserRequest& r, PathDone done) override {
        bool save = r.kind == ChooserKind::Save;
        GtkFileChooserNative* chooser = gtk_file_chooser_native_new(
            r.title.c_str(), parent(parent_label), action_for(r.kind), save ? "_Save" : "_Open", "_Cancel");
        GtkFileChooser* fc = GTK_FILE_CHOOSER(chooser);
        gtk_native_dialog_set_modal(GTK_NATIVE_DIALOG(chooser), TRUE);
        for (const auto& f : r.filters) {
            GtkFileFilter* filter = gtk_file_filter_new();
            gtk_file_filter_set_name(filter, f.name.c_str());
            for (const auto& e : f.extensions) gtk_file_filter_add_pattern(filter, glob_for(e).c_str());
            // The chooser takes over the new filter, so it is not released here.
            gtk_file_chooser_add_filter(fc, filter);
        }
        const std::string& default_path = r.default_path;
        if (!default_path.empty()) {
            gchar* dir = g_path_get_dirname(default_path.c_str());
            gchar* base = g_path_get_basename(default_path.c_str());
            // The folder is set only from an absolute path. "/home/a/book.txt" gives the folder
            // "/home/a" and the name "book.txt"; a bare "book.txt" has the directory part ".",
            // which is ignored, so the chooser picks its own folder.
            bool has_dir = default_path.find('/') != std::string::npos && g_path_is_absolute(default_path.c_str());
            if (has_dir) gtk_file_chooser_set_current_folder(fc, dir);
            // A suggested name makes sense only when saving; GTK does not allow it in the open
            // modes.
            if (save) gtk_file_chooser_set_current_name(fc, base);
            g_free(dir);
            g_free(base);
        }
        if (save) gtk_file_chooser_set_do_overwrite_confirmation(fc, TRUE);

        // The callback must outlive this call, and a signal carries just one pointer, so it is
        // moved into an allocation of its own.
        auto* holder = new PathDone(std::move(done));
        g_signal_connect(chooser, "response", G_CALLBACK(+[](GtkNativeDialog* d, gint response, gpointer data) {
                             // Takes ownership back first, so the callback is freed however the
                             // handler ends. This relies on one response for each dialog.
                             std::unique_ptr<PathDone> finish(static_cast<PathDone*>(data));
                             std::optional<std::string> path;
                             if (response == GTK_RESPONSE_ACCEPT) {
                                 gchar* file = gtk_file_chooser_get_filename(GTK_FILE_CHOOSER(d));
                                 if (file) path = std::string(file);
                                 g_free(file);
                             }
                             (*finish)(std::move(path));
                             // A native chooser belongs to whoever created it, unlike a toplevel
                             // widget, so this drops the reference held since its creation.
                             g_object_unref(d);
                         }),
                         holder);
        gtk_native_dialog_show(GTK_NATIVE_DIALOG(chooser));
    }

    void show_message(const std::string& parent_label, const MessageRequest& r, OkDone done) override {
        // The texts go through "%s", so a percent sign in a title or message is shown and not read
        // as a format. No stock buttons are used, because the labels come from the request.
        GtkWidget* dialog = gtk_message_dialog_new(parent(parent_label), GTK_DIALOG_MODAL, message_type(r.kind),
                                                   GTK_BUTTONS_NONE, "%s", r.title.c_str());
        gtk_message_dialog_format_secondary_text(GTK_MESSAGE_DIALOG(dialog), "%s", r.message.c_str());
        if (r.with_cancel) gtk_dialog_add_button(GTK_DIALOG(dialog), r.cancel_label.c_str(), GTK_RESPONSE_CANCEL);
        gtk_dialog_add_button(GTK_DIALOG(dialog), r.ok_label.c_str(), GTK_RESPONSE_OK);
        // Makes OK the button that the Enter key presses.
        gtk_dialog_set_default_response(GTK_DIALOG(dialog), GTK_RESPONSE_OK);
        auto* holder = new OkDone(std::move(done));
        // Anything but OK counts as a refusal, including closing the window or pressing Escape,
        // even when there is no Cancel button.
        g_signal_connect(dialog, "response", G_CALLBACK(+[](GtkDialog* d, gint response, gpointer data) {
                             std::unique_ptr<OkDone> finish(static_cast<OkDone*>(data));
                             (*finish)(response == GTK_RESPONSE_OK);
                             gtk_widget_destroy(GTK_WIDGET(d));
                         }),
                         holder);
        gtk_widget_show_all(dialog);
    }

private:
    // An unknown label gives null, and the dialog then opens without a parent window.
    GtkWindow* parent(const std::string& label) {
        auto* w = m_app.windows().find(label);
        return w ? w->window : nullptr;
    }

    Application& m_app;
};

}  // namespace

void register_dialog_ops(dispatch::CommandTable& t, Application& app) {
    // The qualified name picks the platform function over this one of the same name. The host is
    // shared with the table, and the grants of the application state are passed along.
    platform::register_dialog_ops(t, std::make_shared<GtkDialogHost>(app), app.state().grants);
}

}  // namespace qm::app
