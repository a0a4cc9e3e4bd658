/*
 * Converts the list of project grants to JSON text and back. Writing and reading both keep the
 * order, so newest first survives the round trip. Reading checks each entry again and skips those
 * that fail instead of rejecting the whole file.
 */
#include "platform/grants_file.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "base/files.h"
#include "base/utf8.h"
#include "platform/fs_scope.h"

namespace qm::platform {

namespace {

constexpr int kVersion = 1;

bool is_project_path(const std::string& text) {
    auto p = absolute_plain_path(text);
    return p && ascii_lower(extension_of(*p)) == "qlmr";
}

}  // namespace

std::string grants_file_text(const std::vector<std::filesystem::path>& projects) {
    nlohmann::json list = nlohmann::json::array();
    // A name that is not UTF-8 cannot be written as JSON text; it is left out
    // and asked for again next run.
    for (const auto& p : projects)
        if (is_valid_utf8(p.string())) list.push_back(p.string());
    // dump throws on text that is not UTF-8, so the filter above has to come first.
    return nlohmann::json{{"version", kVersion}, {"projects", std::move(list)}}.dump(2);
}

std::vector<std::filesystem::path> projects_from_grants_file(std::string_view text, size_t limit) {
    std::vector<std::filesystem::path> out;
    // The false turns exceptions off: malformed text gives a discarded value, which the is_object
    // test rejects.
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (!j.is_object()) return out;
    auto version = j.find("version");
    auto list = j.find("projects");
    if (version == j.end() || *version != kVersion || list == j.end() || !list->is_array()) return out;
    for (const auto& e : *list) {
        // Counts the paths kept, so skipped entries and repeats do not use up the limit.
        if (out.size() == limit) break;
        if (!e.is_string() || !is_project_path(e.get<std::string>())) continue;
        std::filesystem::path p = e.get<std::string>();
        if (std::find(out.begin(), out.end(), p) == out.end()) out.push_back(std::move(p));
    }
    return out;
}

}  // namespace qm::platform
