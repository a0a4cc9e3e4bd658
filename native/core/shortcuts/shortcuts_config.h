#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "base/result.h"

namespace qm::shortcuts {

// A chord such as "CmdOrCtrl+Shift+S", or none (no shortcut at all, which is
// not the same as an absent key: that one takes the default).
using Chord = std::optional<std::string>;

inline constexpr uint32_t kShortcutsVersion = 9;
inline constexpr size_t kShortcutFieldCount = 47;

// The writer's keyboard shortcuts: the menu shows 38 of them as accelerators,
// the Beat Writer handles the nine bw_ chords itself.
struct ShortcutsConfig {
    uint32_t version = kShortcutsVersion;
    Chord view_locations, view_sq, view_kn, view_pp, view_timeline, view_wc, view_notes, view_pomodoro, view_starter,
        view_compact, view_height_up, view_height_down, view_spread_fan, view_spread_stack, view_waveform,
        view_dashboard, view_shelf;
    Chord add_board, add_track, add_char, add_location, add_pp, add_sq, add_kn, add_note, add_beat_before,
        add_beat_after, add_beat_to_stack;
    Chord char_profiles, char_cmm_matrix, char_cmm_tree;
    Chord nav_planner, nav_dazed, nav_clinic, nav_index;
    Chord file_export, file_info, help_probe;
    Chord bw_focus, bw_notes, bw_context, bw_split, bw_typewriter, bw_microrev, bw_tags, bw_book, bw_script;

    // Version 9 with the default chord of every field.
    static ShortcutsConfig defaults();

    bool operator==(const ShortcutsConfig&) const = default;
};

// One field in declaration order, which is also the order of the JSON
// object and of the positional form.
struct ShortcutField {
    std::string_view name;
    Chord ShortcutsConfig::*member;
    const char* default_chord;   // nullptr: no shortcut by default
    std::string_view menu_item;  // empty: no menu item shows it
};

const std::array<ShortcutField, kShortcutFieldCount>& shortcut_fields();

// The field of that name; nullptr for a name outside the table.
const ShortcutField* find_shortcut_field(std::string_view name);

// The 48-key object: "version" first, then every field, null for none.
nlohmann::ordered_json to_json(const ShortcutsConfig& config);

// Reads a record from a parsed value: an object by key or an array by
// position; absent keys take the defaults, unknown keys are skipped, a
// mistyped value makes the whole input invalid. Not migrated.
Result<ShortcutsConfig> shortcuts_from_json(const nlohmann::json& value);

// The same from text, where a known key given twice also makes it invalid
// (a plain JSON parse would quietly keep the last one).
Result<ShortcutsConfig> parse_shortcuts(std::string_view text);

// Upgrades a record read from the file to the current version; none when it
// is too old to keep anything of.
std::optional<ShortcutsConfig> migrate_shortcuts(ShortcutsConfig config);

// Whether some field other than `field` holds `chord` (same length, equal
// under ASCII case folding; modifiers in another order are another chord).
bool chord_taken_elsewhere(const ShortcutsConfig& config, std::string_view field, std::string_view chord);

}  // namespace qm::shortcuts
