/*
 * Turns a chord written with plus signs into the accelerator string the desktop menu takes.
 * accelerator_name cuts the text at each plus, reads the parts before the last as modifiers
 * through modifier_of and the last one through key_of, then writes the modifiers in a fixed order
 * in front of the key. The lookups work on constant tables and nothing is kept between calls. A
 * part that its lookup does not know ends the whole conversion with no result.
 */
#include "shortcuts/accelerator.h"

#include <array>
#include <utility>
#include <vector>

#include "base/files.h"

namespace qm::shortcuts {

namespace {

// Each modifier has its own bit, so naming one twice, as in Ctrl+Control+S, still gives a single
// <Control>.
enum Modifier : unsigned { kControl = 1, kAlt = 2, kShift = 4, kSuper = 8 };

// The comparisons are exact, so the caller has to pass text already in lower case.
std::optional<unsigned> modifier_of(const std::string& lower) {
    if (lower == "cmdorctrl" || lower == "commandorcontrol" || lower == "cmdorcontrol" || lower == "commandorctrl" ||
        lower == "control" || lower == "ctrl")
        return kControl;
    if (lower == "alt" || lower == "option") return kAlt;
    if (lower == "shift") return kShift;
    if (lower == "command" || lower == "cmd" || lower == "super" || lower == "meta") return kSuper;
    return std::nullopt;
}

// Key names of the chord syntax (lower case) and the characters the editor
// may store for them, with the desktop's key names.
const std::pair<std::string_view, std::string_view> kNamedKeys[] = {
    {"up", "Up"},
    {"arrowup", "Up"},
    {"down", "Down"},
    {"arrowdown", "Down"},
    {"left", "Left"},
    {"arrowleft", "Left"},
    {"right", "Right"},
    {"arrowright", "Right"},
    {"comma", "comma"},
    {",", "comma"},
    {"period", "period"},
    {".", "period"},
    {"slash", "slash"},
    {"/", "slash"},
    {"semicolon", "semicolon"},
    {";", "semicolon"},
    {"quote", "apostrophe"},
    {"'", "apostrophe"},
    {"bracketleft", "bracketleft"},
    {"[", "bracketleft"},
    {"bracketright", "bracketright"},
    {"]", "bracketright"},
    {"backslash", "backslash"},
    {"\\", "backslash"},
    {"minus", "minus"},
    {"-", "minus"},
    {"equal", "equal"},
    {"=", "equal"},
    {"backquote", "grave"},
    {"`", "grave"},
    {"space", "space"},
    {"plus", "plus"},
    {"tab", "Tab"},
    {"backspace", "BackSpace"},
    {"delete", "Delete"},
    {"insert", "Insert"},
    {"enter", "Return"},
    {"return", "Return"},
};

const std::pair<std::string_view, std::string_view> kMoreKeys[] = {
    {"del", "Delete"}, {"escape", "Escape"},  {"esc", "Escape"},         {"home", "Home"},
    {"end", "End"},    {"pageup", "Page_Up"}, {"pagedown", "Page_Down"},
};

// Tries a single letter or digit first, then the two tables, then the function keys. A letter
// comes back in lower case whatever the chord had, so Shift shows only as a modifier: Shift+S
// gives <Shift>s.
std::optional<std::string> key_of(const std::string& part) {
    std::string lower = ascii_lower(part);
    if (lower.size() == 1 && ((lower[0] >= 'a' && lower[0] <= 'z') || (lower[0] >= '0' && lower[0] <= '9')))
        return lower;
    for (const auto& [name, key] : kNamedKeys)
        if (lower == name) return std::string(key);
    for (const auto& [name, key] : kMoreKeys)
        if (lower == name) return std::string(key);
    // F1 to F24.
    if (lower.size() >= 2 && lower.size() <= 3 && lower[0] == 'f') {
        int n = 0;
        for (size_t i = 1; i < lower.size(); ++i) {
            if (lower[i] < '0' || lower[i] > '9') return std::nullopt;
            n = n * 10 + (lower[i] - '0');
        }
        // The test of the first digit turns away a padded number such as f05, which would
        // otherwise count as 5. f0 and f25 fail here as well and end with no result.
        if (lower[1] != '0' && n >= 1 && n <= 24) return "F" + std::to_string(n);
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> accelerator_name(std::string_view chord) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        size_t plus = chord.find('+', start);
        std::string_view piece = chord.substr(start, plus == std::string_view::npos ? chord.npos : plus - start);
        // Surrounding spaces are tolerated, as the editor's comparison trims.
        while (!piece.empty() && piece.front() == ' ') piece.remove_prefix(1);
        while (!piece.empty() && piece.back() == ' ') piece.remove_suffix(1);
        // A plus sign cannot be the key as a character: Ctrl++ leaves an empty second part and is
        // refused, so the key has to be spelled plus.
        if (piece.empty()) return std::nullopt;
        parts.emplace_back(piece);
        if (plus == std::string_view::npos) break;
        start = plus + 1;
    }

    unsigned mods = 0;
    // The last part is left for key_of. A chord of one part skips this loop, and A+B fails in it
    // because A is no modifier.
    for (size_t i = 0; i + 1 < parts.size(); ++i) {
        auto m = modifier_of(ascii_lower(parts[i]));
        if (!m) return std::nullopt;
        mods |= *m;
    }
    auto key = key_of(parts.back());
    if (!key) return std::nullopt;

    std::string out;
    // The fixed order gives Shift+Ctrl+S and Ctrl+Shift+S the same name, <Control><Shift>s.
    if (mods & kControl) out += "<Control>";
    if (mods & kAlt) out += "<Alt>";
    if (mods & kShift) out += "<Shift>";
    if (mods & kSuper) out += "<Super>";
    return out + *key;
}

}  // namespace qm::shortcuts
