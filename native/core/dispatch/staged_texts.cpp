/*
 * Keeps texts posted in parts until a call collects them. A posted path becomes token, index and
 * count in stage_part_of, put files the part under its owner and token, and take removes the entry
 * and joins the parts by index. Entries of all owners share one deque in the order they were
 * begun, which is how put finds an owner's oldest. Nothing here locks the deque, so calls on one
 * object must not overlap.
 */
#include "dispatch/staged_texts.h"

#include <algorithm>
#include <iterator>

namespace qm::dispatch {

namespace {

// A whole number of one or two digits.
std::optional<std::size_t> small_number(std::string_view digits) {
    // Two digits keep n at 99 or below, so it cannot overflow. A leading zero is accepted: "07"
    // gives 7.
    if (digits.empty() || digits.size() > 2) return std::nullopt;
    std::size_t n = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + static_cast<std::size_t>(c - '0');
    }
    return n;
}

}  // namespace

bool StagedTexts::valid_token(std::string_view token) {
    if (token.size() < 16 || token.size() > 64) return false;
    return std::all_of(token.begin(), token.end(),
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

std::deque<StagedTexts::Entry>::iterator StagedTexts::find(const void* owner, std::string_view token) {
    return std::find_if(m_entries.begin(), m_entries.end(),
                        [&](const Entry& e) { return e.owner == owner && e.token == token; });
}

bool StagedTexts::put(const void* owner, std::string_view token, std::string text, std::size_t part,
                      std::size_t parts) {
    if (!valid_token(token) || parts == 0 || parts > kMostParts || part >= parts) return false;
    auto it = find(owner, token);
    // Parts of a different split cannot be joined with the new ones, so the old entry goes whole.
    if (it != m_entries.end() && it->parts.size() != parts) {
        m_entries.erase(it);
        it = m_entries.end();
    }
    if (it == m_entries.end()) {
        std::size_t held = std::count_if(m_entries.begin(), m_entries.end(),
                                         [&](const Entry& e) { return e.owner == owner; });
        // New entries go to the back, so the owner's first match is its oldest. With 4 held, a
        // fifth token drops the first, even if parts of it are still to come.
        if (held >= kKeptPerOwner) {
            m_entries.erase(
                std::find_if(m_entries.begin(), m_entries.end(), [&](const Entry& e) { return e.owner == owner; }));
        }
        // Each slot starts as nullopt, which tells a part that never came from one that came
        // empty.
        m_entries.push_back({owner, std::string(token), std::vector<std::optional<std::string>>(parts)});
        it = std::prev(m_entries.end());
    }
    it->parts[part] = std::move(text);  // a part posted twice keeps its latest text
    return true;
}

std::optional<std::string> StagedTexts::take(const void* owner, std::string_view token) {
    auto it = find(owner, token);
    if (it == m_entries.end()) return std::nullopt;
    std::vector<std::optional<std::string>> parts = std::move(it->parts);
    // Erased before the check for gaps, so taking a text too early discards the parts that did
    // come.
    m_entries.erase(it);
    if (std::any_of(parts.begin(), parts.end(), [](const auto& p) { return !p.has_value(); })) return std::nullopt;
    if (parts.size() == 1) return std::move(*parts.front());
    std::size_t size = 0;
    for (const auto& p : parts) size += p->size();
    std::string text;
    text.reserve(size);
    for (const auto& p : parts) text += *p;
    return text;
}

void StagedTexts::forget(const void* owner) {
    std::erase_if(m_entries, [&](const Entry& e) { return e.owner == owner; });
}

std::optional<StagePart> stage_part_of(std::string_view name) {
    std::size_t slash = name.find('/');
    std::string_view token = name.substr(0, slash);
    if (!StagedTexts::valid_token(token)) return std::nullopt;
    if (slash == std::string_view::npos) return StagePart{std::string(token), 0, 1};
    std::string_view rest = name.substr(slash + 1);
    std::size_t second = rest.find('/');
    if (second == std::string_view::npos) return std::nullopt;
    // "<token>/2/5" gives index 2 of 5, while "<token>/5/5" is refused below. A third slash would
    // land in the count's digits and fail there.
    std::optional<std::size_t> index = small_number(rest.substr(0, second));
    std::optional<std::size_t> count = small_number(rest.substr(second + 1));
    if (!index || !count || *count == 0 || *count > StagedTexts::kMostParts || *index >= *count) return std::nullopt;
    return StagePart{std::string(token), *index, *count};
}

}  // namespace qm::dispatch
