#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "base/result.h"

namespace qm::bookpdf {

// The window that lays the book out and prints it, and the event that tells
// the main window how it ended.
inline constexpr const char* kWindowLabel = "book-pdf";
inline constexpr const char* kMainLabel = "main";
inline constexpr const char* kDoneEvent = "book-pdf-done";

inline constexpr const char* kNeedsPlaceText = "The PDF needs a place to be saved.";
inline constexpr const char* kNotBookSizeText = "That page size is not a book size.";
inline constexpr const char* kOnlyWindowLaysOutText = "Only the PDF window lays the book out.";
inline constexpr const char* kOnlyWindowPrintsText = "Only the PDF window prints the book.";
inline constexpr const char* kNoBookText = "No book is waiting.";
inline constexpr const char* kNotWrittenText = "The PDF could not be written.";

// A page side in inches, both ends allowed.
inline constexpr double kMinSideIn = 1.0;
inline constexpr double kMaxSideIn = 20.0;

// The one book waiting to be printed.
struct Job {
    std::string html;  // the whole document; emptied once the job is done
    std::string path;  // absolute path of the PDF to write
    uint64_t id = 0;   // the first job of a run is 1
    double width_in = 0;
    double height_in = 0;
    bool done = false;
};

// How a job ended; the payload of "book-pdf-done".
struct Done {
    bool ok = false;
    std::string path;
    uint32_t pages = 0;
    std::optional<std::string> error;
};

// {"ok", "path", "pages", "error"} in that order; error is null when absent.
nlohmann::ordered_json to_json(const Done& done);

// An absolute path whose extension is "pdf" in any case and whose folder
// exists; otherwise "The PDF needs a place to be saved.".
Status check_pdf_path(std::string_view path);

// Both sides within 1 to 20 inches; anything else, NaN included, is "That
// page size is not a book size.".
Status check_page_size(double width_in, double height_in);

// What printing needs of the waiting job.
struct PrintTicket {
    std::string path;
    uint64_t id = 0;
    double width_in = 0;
    double height_in = 0;
};

// The job slot and the counter of jobs started, each behind its own mutex;
// no method holds both.
class BookPdfState {
public:
    // Raises the counter and returns its new value.
    uint64_t next_job_id();
    // Puts `job` in the slot, dropping any earlier job and its html.
    void store(Job job);
    // A copy of the waiting job's html; "No book is waiting." when there is
    // no job or it is done. The job keeps its html.
    Result<std::string> take_html() const;
    // The waiting job's path, id and size; "No book is waiting." as above.
    Result<PrintTicket> ticket() const;
    // Ends job `id` if it is the one waiting: marks it done, frees its html
    // and returns its path. Nothing (nullopt) for no job, another job or a
    // job already done, so each job ends exactly once.
    std::optional<std::string> end(uint64_t id);
    // A copy of the slot, for inspection.
    std::optional<Job> job() const;

private:
    mutable std::mutex m_job_mutex;
    std::optional<Job> m_job;
    std::mutex m_counter_mutex;
    uint64_t m_counter = 0;
};

}  // namespace qm::bookpdf
