#include "dispatch/staged_texts.h"

#include <algorithm>

namespace qm::dispatch {

bool StagedTexts::valid_token(std::string_view token) {
    if (token.size() < 16 || token.size() > 64) return false;
    return std::all_of(token.begin(), token.end(),
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

bool StagedTexts::put(const void* owner, std::string_view token, std::string text) {
    if (!valid_token(token)) return false;
    take(owner, token);  // a token posted twice keeps its latest text
    std::size_t held = std::count_if(m_entries.begin(), m_entries.end(),
                                     [&](const Entry& e) { return e.owner == owner; });
    if (held >= kKeptPerOwner) {
        auto oldest = std::find_if(m_entries.begin(), m_entries.end(),
                                   [&](const Entry& e) { return e.owner == owner; });
        m_entries.erase(oldest);
    }
    m_entries.push_back({owner, std::string(token), std::move(text)});
    return true;
}

std::optional<std::string> StagedTexts::take(const void* owner, std::string_view token) {
    auto it = std::find_if(m_entries.begin(), m_entries.end(),
                           [&](const Entry& e) { return e.owner == owner && e.token == token; });
    if (it == m_entries.end()) return std::nullopt;
    std::string text = std::move(it->text);
    m_entries.erase(it);
    return text;
}

void StagedTexts::forget(const void* owner) {
    std::erase_if(m_entries, [&](const Entry& e) { return e.owner == owner; });
}

}  // namespace qm::dispatch
