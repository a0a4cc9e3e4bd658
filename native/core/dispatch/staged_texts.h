#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

namespace qm::dispatch {

// Long texts a page hands over ahead of the call that uses them. A project's
// text crosses the message handler several times slower than a request body,
// so the page posts it as a body under a token of its own and the call names
// the token. Each text is taken once, and only by the page that posted it; a
// page that never claims its texts holds at most a few of them.
class StagedTexts {
public:
    static constexpr std::size_t kKeptPerOwner = 4;

    // A token is 16 to 64 lower-case hexadecimal digits.
    static bool valid_token(std::string_view token);

    // Keeps the text under the token for its owner; false for a bad token.
    // The oldest of an owner's texts goes when it would hold too many.
    bool put(const void* owner, std::string_view token, std::string text);

    // The owner's text under the token, removed; nothing when there is none.
    std::optional<std::string> take(const void* owner, std::string_view token);

    // Drops every text of an owner that has gone.
    void forget(const void* owner);

private:
    struct Entry {
        const void* owner;
        std::string token;
        std::string text;
    };
    std::deque<Entry> m_entries;
};

}  // namespace qm::dispatch
