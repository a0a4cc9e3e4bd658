/*
 * Checks the target and page size of a book PDF and holds the one job waiting to be printed. The
 * caller takes an id from the counter and puts it in the job before storing it, since the slot
 * assigns none. The html and the ticket can then be read repeatedly until the job is ended by that
 * same id.
 */
#include "bookpdf/book_pdf.h"

#include <filesystem>
#include <utility>

#include <nlohmann/json.hpp>

#include "base/files.h"

namespace qm::bookpdf {

namespace fs = std::filesystem;

nlohmann::ordered_json to_json(const Done& done) {
    nlohmann::ordered_json j;
    // An ordered_json object keeps insertion order, so these assignments fix the order of the
    // keys.
    j["ok"] = done.ok;
    j["path"] = done.path;
    j["pages"] = done.pages;
    j["error"] = done.error ? nlohmann::ordered_json(*done.error) : nlohmann::ordered_json(nullptr);
    return j;
}

Status check_pdf_path(std::string_view text) {
    const auto refuse = [] {
        return make_error(kNeedsPlaceText);
    };
    // A NUL would cut the path short in every C call that follows, so the
    // file written would not be the one checked here.
    if (text.empty() || text.find('\0') != std::string_view::npos) return refuse();
    fs::path path{std::string(text)};
    if (!path.is_absolute()) return refuse();
    std::string ext = extension_of(path);
    if (ext.size() != 3 || ascii_lower(ext) != "pdf") return refuse();
    fs::path parent = path.parent_path();
    if (parent.empty() || parent == path) return refuse();
    std::error_code ec;
    // With an error code, a folder that cannot be examined gives false instead of an exception.
    if (!fs::is_directory(parent, ec)) return refuse();
    return {};
}

Status check_page_size(double width_in, double height_in) {
    const auto fits = [](double side) {
        // NaN fails both comparisons and is refused.
        return side >= kMinSideIn && side <= kMaxSideIn;
    };
    if (!fits(width_in) || !fits(height_in)) return make_error(kNotBookSizeText);
    return {};
}

uint64_t BookPdfState::next_job_id() {
    std::lock_guard<std::mutex> lock(m_counter_mutex);
    return ++m_counter;
}

void BookPdfState::store(Job job) {
    std::optional<Job> earlier;
    {
        std::lock_guard<std::mutex> lock(m_job_mutex);
        earlier = std::exchange(m_job, std::move(job));
    }
    // The earlier html (possibly many megabytes) is freed outside the lock.
}

Result<std::string> BookPdfState::take_html() const {
    std::lock_guard<std::mutex> lock(m_job_mutex);
    if (!m_job || m_job->done) return make_error(kNoBookText);
    return m_job->html;
}

Result<PrintTicket> BookPdfState::ticket() const {
    std::lock_guard<std::mutex> lock(m_job_mutex);
    if (!m_job || m_job->done) return make_error(kNoBookText);
    return PrintTicket{m_job->path, m_job->id, m_job->width_in, m_job->height_in};
}

std::optional<std::string> BookPdfState::end(uint64_t id) {
    std::string html;
    std::string path;
    {
        std::lock_guard<std::mutex> lock(m_job_mutex);
        // If job 2 has replaced job 1, a late end(1) changes nothing.
        if (!m_job || m_job->id != id || m_job->done) return std::nullopt;
        m_job->done = true;
        // The text moves to a local declared outside the locked block, so it is freed after the
        // mutex is released.
        html.swap(m_job->html);
        path = m_job->path;
    }
    return path;
}

std::optional<Job> BookPdfState::job() const {
    std::lock_guard<std::mutex> lock(m_job_mutex);
    return m_job;
}

}  // namespace qm::bookpdf
