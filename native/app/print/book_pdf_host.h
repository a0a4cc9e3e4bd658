#pragma once

#include <webkit2/webkit2.h>

#include "bookpdf/book_pdf_host.h"
#include "shell/gobject_ptr.h"

namespace qm::app {

class Application;

// The book-PDF job's windowing side: the "book-pdf" window through the
// window registry, and printing its web view straight to a PDF file with
// WebKit's print operation on the print-to-file printer, with no dialog.
class GtkBookPdfHost : public bookpdf::BookPdfHost {
public:
    explicit GtkBookPdfHost(Application& app) : m_app(app) {}

    void destroy_window() override;
    Status open_window(const config::WindowConfig& cfg, std::function<void()> on_destroyed) override;
    void close_window() override;
    Status print(const bookpdf::PrintRequest& request, std::function<void(bookpdf::PrintOutcome)> on_finished) override;
    void emit_to_main(std::string_view event, const nlohmann::ordered_json& payload) override;

private:
    Application& m_app;
    // The last print operation, kept until the next print replaces it so it
    // outlives its own signals.
    GPtr<WebKitPrintOperation> m_running;
};

}  // namespace qm::app
