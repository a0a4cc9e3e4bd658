#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/result.h"
#include "bookpdf/book_pdf.h"
#include "bookpdf/book_pdf_host.h"
#include "dispatch/command_table_fwd.h"

namespace qm::bookpdf {

struct StartRequest {
    std::string html;
    std::string path;
    double width_in = 0;
    double height_in = 0;
};

// How one job ends, before its path is added.
struct Outcome {
    bool ok = false;
    uint32_t pages = 0;
    std::optional<std::string> error;
};

// The book-PDF job: starts it, hands its document to the print window,
// prints it and reports its end to "main" exactly once.
class BookPdf : public std::enable_shared_from_this<BookPdf> {
public:
    BookPdf(BookPdfState& state, std::shared_ptr<BookPdfHost> host);

    // Checks the path and size, stores the job in place of any earlier one
    // and opens the window "book-pdf" on the print page.
    Status start(StartRequest request);
    // The waiting document, for the window "book-pdf" only.
    Result<std::string> take_html(std::string_view caller_label) const;
    // Prints the waiting job from the window "book-pdf"; `pages` is what the
    // laid-out document counted. The outcome arrives later through finish.
    Status print(std::string_view caller_label, uint32_t pages);
    // Ends job `id` once: emits "book-pdf-done" to "main" and closes the
    // print window. Later calls for the same or a replaced job do nothing.
    void finish(uint64_t id, Outcome outcome);

private:
    BookPdfState& m_state;
    std::shared_ptr<BookPdfHost> m_host;
};

// book_pdf_start (asynchronous), book_pdf_take_html and book_pdf_print.
void register_bookpdf_commands(dispatch::CommandTable& table, BookPdfState& state, std::shared_ptr<BookPdfHost> host);

}  // namespace qm::bookpdf
