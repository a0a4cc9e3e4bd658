#include "bookpdf/book_pdf_commands.h"

#include <utility>

#include "dispatch/command_table.h"

namespace qm::bookpdf {

using dispatch::Answer;
using dispatch::answer_from;
using dispatch::Args;
using dispatch::CallContext;

config::WindowConfig book_pdf_window_config() {
    return config::WindowConfig{kWindowLabel, "print/book.html", "Preparing PDF", 640, 480};
}

BookPdf::BookPdf(BookPdfState& state, std::shared_ptr<BookPdfHost> host) : m_state(state), m_host(std::move(host)) {}

Status BookPdf::start(StartRequest request) {
    QM_TRY(check_pdf_path(request.path));
    QM_TRY(check_page_size(request.width_in, request.height_in));

    uint64_t id = m_state.next_job_id();
    m_state.store(
        Job{std::move(request.html), std::move(request.path), id, request.width_in, request.height_in, false});

    // The new job is stored before the earlier window goes: here a window is
    // destroyed at once, and its report must find the new job and be ignored
    // rather than tell "main" that the new book was cancelled.
    m_host->destroy_window();

    std::weak_ptr<BookPdf> self = weak_from_this();
    // When building fails the stored job stays; the next start replaces it.
    return m_host->open_window(book_pdf_window_config(), [self, id] {
        if (auto job = self.lock()) job->finish(id, Outcome{false, 0, std::nullopt});
    });
}

Result<std::string> BookPdf::take_html(std::string_view caller_label) const {
    if (caller_label != kWindowLabel) return make_error(kOnlyWindowLaysOutText);
    return m_state.take_html();
}

Status BookPdf::print(std::string_view caller_label, uint32_t pages) {
    if (caller_label != kWindowLabel) return make_error(kOnlyWindowPrintsText);
    auto ticket = m_state.ticket();
    if (!ticket) return ticket.take_error();

    std::weak_ptr<BookPdf> self = weak_from_this();
    uint64_t id = ticket->id;
    return m_host->print(PrintRequest{ticket->path, ticket->width_in, ticket->height_in},
                         [self, id, pages](PrintOutcome outcome) {
                             auto job = self.lock();
                             if (!job) return;
                             if (outcome == PrintOutcome::Written)
                                 job->finish(id, Outcome{true, pages, std::nullopt});
                             else
                                 job->finish(id, Outcome{false, pages, std::string(kNotWrittenText)});
                         });
}

void BookPdf::finish(uint64_t id, Outcome outcome) {
    auto path = m_state.end(id);
    if (!path) return;
    m_host->emit_to_main(kDoneEvent,
                         to_json(Done{outcome.ok, std::move(*path), outcome.pages, std::move(outcome.error)}));
    // Its destruction comes back through the window's handler, which then
    // finds the job done.
    m_host->close_window();
}

void register_bookpdf_commands(dispatch::CommandTable& t, BookPdfState& state, std::shared_ptr<BookPdfHost> host) {
    auto job = std::make_shared<BookPdf>(state, std::move(host));

    // Answers once the job is set up; the outcome comes later as an event.
    t.add_sync("book_pdf_start", [job](const Args& a, const CallContext&) {
        StartRequest request;
        request.html = a.text("html");
        request.path = a.text("path");
        request.width_in = a.f64("widthIn");
        request.height_in = a.f64("heightIn");
        return answer_from(job->start(std::move(request)));
    });
    t.add_sync("book_pdf_take_html", [job](const Args&, const CallContext& ctx) {
        return answer_from(job->take_html(ctx.window_label), [](const std::string& html) { return html; });
    });
    t.add_sync("book_pdf_print", [job](const Args& a, const CallContext& ctx) {
        uint32_t pages = a.u32("pages");
        return answer_from(job->print(ctx.window_label, pages));
    });
}

}  // namespace qm::bookpdf
