#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "base/result.h"
#include "config/app_config.h"

namespace qm::bookpdf {

// The window "book-pdf": the print page, titled "Preparing PDF", 640 × 480,
// every other option at its default.
config::WindowConfig book_pdf_window_config();

enum class PrintOutcome { Written, Failed };

// One print of the window's page straight to a file, with no dialog.
struct PrintRequest {
    std::string path;  // absolute path of the PDF
    double width_in = 0;
    double height_in = 0;
};

// What the book-PDF commands need of the windowing side. The app implements
// it over its windows and print service; tests fake it. Every method is
// called on the main thread and never while a lock of the job is held.
class BookPdfHost {
public:
    virtual ~BookPdfHost() = default;

    // Destroys the window "book-pdf" if it is open; failures are ignored.
    virtual void destroy_window() = 0;
    // Builds and shows the window. `on_destroyed` runs once, when that window
    // is destroyed (whoever destroys it). The framework's text on failure.
    virtual Status open_window(const config::WindowConfig& cfg, std::function<void()> on_destroyed) = 0;
    // Asks the window "book-pdf", if open, to close; failures are ignored.
    virtual void close_window() = 0;
    // Starts printing the page of the window "book-pdf" to the request's
    // file. `on_finished` runs once, when the print service has ended. The
    // framework's text when the print cannot be started.
    virtual Status print(const PrintRequest& request, std::function<void(PrintOutcome)> on_finished) = 0;
    // Emits a window event to "main" only; failures are ignored.
    virtual void emit_to_main(std::string_view event, const nlohmann::ordered_json& payload) = 0;
};

}  // namespace qm::bookpdf
