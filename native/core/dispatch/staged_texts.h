#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qm::dispatch {

// Long texts a page hands over ahead of the call that uses them. A project's
// text crosses the message handler several times slower than a request body,
// so the page posts it as a body under a token of its own and the call names
// the token. A long text is posted in parts, side by side, which cross much
// sooner than one large body; the call takes them joined in order. Each text
// is taken once, and only by the page that posted it; a page that never
// claims its texts holds at most a few of them.
class StagedTexts {
public:
    static constexpr std::size_t kKeptPerOwner = 4;
    static constexpr std::size_t kMostParts = 64;

    // A token is 16 to 64 lower-case hexadecimal digits.
    static bool valid_token(std::string_view token);

    // Keeps part `part` of `parts` of the text under the token for its owner;
    // false for a bad token or part. A token posted again with another count
    // of parts starts afresh. The oldest of an owner's texts goes when it
    // would hold too many.
    bool put(const void* owner, std::string_view token, std::string text, std::size_t part = 0, std::size_t parts = 1);

    // The owner's text under the token, its parts joined, removed; nothing
    // when there is none or a part of it never came.
    std::optional<std::string> take(const void* owner, std::string_view token);

    // Drops every text of an owner that has gone.
    void forget(const void* owner);

private:
    struct Entry {
        const void* owner;
        std::string token;
        std::vector<std::optional<std::string>> parts;
    };
    std::deque<Entry>::iterator find(const void* owner, std::string_view token);
    std::deque<Entry> m_entries;
};

// One part of a posted text, as the path it is posted to names it: its
// token alone (the whole text), or its token, "/", the part's index and "/",
// the count of parts.
struct StagePart {
    std::string token;
    std::size_t index;
    std::size_t count;
};

// The part a posted path (after the stage prefix) names; nothing for a bad one.
std::optional<StagePart> stage_part_of(std::string_view name);

}  // namespace qm::dispatch
