/*
 * Runs the window that a book is laid out in and prints its web view to a PDF file. Printing only
 * starts here: print() returns once WebKit's operation is under way, and the outcome arrives later
 * through that operation's signals. Opening and printing report early problems as a Status, and in
 * that case the callback they were given is never called. Windows are looked up by label for every
 * step, since they may have closed in between.
 */
#include "print/book_pdf_host.h"

#include "web/events.h"

#include <string>

#include "bookpdf/book_pdf.h"
#include "shell/application.h"

namespace qm::app {

namespace {

using bookpdf::PrintOutcome;

using DestroyedFn = std::function<void()>;

void on_window_destroy(GtkWidget*, gpointer data) { (*static_cast<DestroyedFn*>(data))(); }

// GLib calls this when it drops the signal's closure, so the function lives as long as the handler
// that may call it.
void free_destroyed_fn(gpointer data, GClosure*) { delete static_cast<DestroyedFn*>(data); }

// One print's end, reported once: on an error the operation signals
// "failed" and then "finished".
struct PrintWatch {
    std::function<void(PrintOutcome)> on_finished;
    bool reported = false;

    void report(PrintOutcome outcome) {
        // After an error the sequence is Failed, then Written from the "finished" handler; the
        // flag lets the first through and drops the second.
        if (reported) return;
        // Set before the call, so a callback that leads back here cannot report twice.
        reported = true;
        on_finished(outcome);
    }
};

const char* kWatchKey = "qm-print-watch";

void on_print_failed(WebKitPrintOperation*, GError* error, gpointer data) {
    g_printerr("book PDF: printing failed: %s\n", error ? error->message : "unknown error");
    static_cast<PrintWatch*>(data)->report(PrintOutcome::Failed);
}

void on_print_finished(WebKitPrintOperation*, gpointer data) {
    static_cast<PrintWatch*>(data)->report(PrintOutcome::Written);
}

// An empty result means failure, with the reason in error; a converted path is never empty.
std::string file_uri(const std::string& path, std::string& error) {
    GError* err = nullptr;
    // Escaped by GLib: a "#", "%" or "?" in a folder name stays part of the
    // path instead of changing which file the print service writes.
    gchar* uri = g_filename_to_uri(path.c_str(), nullptr, &err);
    if (!uri) {
        error = err ? err->message : "the PDF's path cannot be written as a file address";
        g_clear_error(&err);
        return {};
    }
    std::string out = uri;
    g_free(uri);
    return out;
}

}  // namespace

// Removes the window without sending a delete-event, unlike close_window, whose request a handler
// may refuse.
void GtkBookPdfHost::destroy_window() {
    if (AppWindow* w = m_app.windows().find(bookpdf::kWindowLabel)) gtk_widget_destroy(GTK_WIDGET(w->window));
}

Status GtkBookPdfHost::open_window(const config::WindowConfig& cfg, std::function<void()> on_destroyed) {
    AppWindow& w = m_app.windows().create(cfg);
    if (!w.window || !w.view) return make_error("the PDF window could not be built");
    // Connected only after both pointers are checked, so a failed opening does not also announce a
    // destroyed window. The copy on the heap belongs to the connection.
    g_signal_connect_data(w.window, "destroy", G_CALLBACK(on_window_destroy), new DestroyedFn(std::move(on_destroyed)),
                          free_destroyed_fn, GConnectFlags(0));
    return {};
}

void GtkBookPdfHost::close_window() {
    if (AppWindow* w = m_app.windows().find(bookpdf::kWindowLabel)) gtk_window_close(w->window);
}

// Sizes come in inches and are passed on in points, 72 to the inch: a 6 by 9 inch trim becomes 432
// by 648.
Status GtkBookPdfHost::print(const bookpdf::PrintRequest& request, std::function<void(PrintOutcome)> on_finished) {
    // GTK and WebKit belong to the thread that runs the default main context, and that thread owns
    // the context while the loop dispatches.
    if (!g_main_context_is_owner(g_main_context_default()))
        return make_error("the book can only be printed from the main thread");
    AppWindow* w = m_app.windows().find(bookpdf::kWindowLabel);
    if (!w || !w->view) return make_error("the PDF window is not open");
    std::string error;
    std::string uri = file_uri(request.path, error);
    if (uri.empty()) return make_error(error);

    auto settings = GPtr<GtkPrintSettings>::adopt(gtk_print_settings_new());
    // The print-to-file printer carries its name in the desktop's language.
    gtk_print_settings_set_printer(settings.get(), g_dgettext("gtk30", "Print to File"));
    gtk_print_settings_set(settings.get(), GTK_PRINT_SETTINGS_OUTPUT_URI, uri.c_str());
    gtk_print_settings_set(settings.get(), GTK_PRINT_SETTINGS_OUTPUT_FILE_FORMAT, "pdf");
    gtk_print_settings_set_n_copies(settings.get(), 1);

    // The exact trim, unscaled and without margins: the book's own style
    // sheet places everything on the page.
    GtkPaperSize* paper = gtk_paper_size_new_custom("qm-book-trim", "Book trim", request.width_in * 72.0,
                                                    request.height_in * 72.0, GTK_UNIT_POINTS);
    auto setup = GPtr<GtkPageSetup>::adopt(gtk_page_setup_new());
    gtk_page_setup_set_orientation(setup.get(), GTK_PAGE_ORIENTATION_PORTRAIT);
    gtk_page_setup_set_paper_size(setup.get(), paper);
    gtk_page_setup_set_top_margin(setup.get(), 0, GTK_UNIT_POINTS);
    gtk_page_setup_set_bottom_margin(setup.get(), 0, GTK_UNIT_POINTS);
    gtk_page_setup_set_left_margin(setup.get(), 0, GTK_UNIT_POINTS);
    gtk_page_setup_set_right_margin(setup.get(), 0, GTK_UNIT_POINTS);
    gtk_print_settings_set_orientation(settings.get(), GTK_PAGE_ORIENTATION_PORTRAIT);
    // The settings carry the same paper and orientation as the page setup, so the two cannot
    // disagree about the sheet.
    gtk_print_settings_set_paper_size(settings.get(), paper);
    // Both setters took their own copy of the paper, so it is released once here.
    gtk_paper_size_free(paper);

    auto op = GPtr<WebKitPrintOperation>::adopt(webkit_print_operation_new(w->view));
    webkit_print_operation_set_print_settings(op.get(), settings.get());
    webkit_print_operation_set_page_setup(op.get(), setup.get());
    auto* watch = new PrintWatch{std::move(on_finished)};
    // The operation owns the watch and deletes it when it is finalized, so the raw pointer given
    // to both handlers stays valid for as long as they can fire.
    g_object_set_data_full(G_OBJECT(op.get()), kWatchKey, watch,
                           [](gpointer p) { delete static_cast<PrintWatch*>(p); });
    g_signal_connect(op.get(), "failed", G_CALLBACK(on_print_failed), watch);
    g_signal_connect(op.get(), "finished", G_CALLBACK(on_print_finished), watch);
    webkit_print_operation_print(op.get());
    // Storing the new operation releases the host's reference to the previous one.
    m_running = std::move(op);
    return {};
}

void GtkBookPdfHost::emit_to_main(std::string_view event, const nlohmann::ordered_json& payload) {
    AppWindow* main = m_app.windows().find(bookpdf::kMainLabel);
    // Without a main window the event is dropped; nothing is queued for a later one.
    if (!main || !main->view) return;
    emit_event(main->view, event, payload);
}

}  // namespace qm::app
