/*
 * Holds the table of shortcut fields and the code that walks it to build defaults, write and read
 * JSON, and find clashes between chords. Each row ties a JSON key to a member pointer, so the
 * loops reach the members of ShortcutsConfig without naming them. Text goes through
 * parse_shortcuts, which watches for repeated keys, and on to shortcuts_from_json, which starts
 * from the defaults and overwrites what the input gives. migrate_shortcuts is a separate step for
 * the caller, as a record that reads well may still carry an old version. Moving a row changes the
 * written key order and the meaning of array positions.
 */
#include "shortcuts/shortcuts_config.h"

#include <limits>
#include <set>
#include <vector>

#include <nlohmann/json.hpp>

namespace qm::shortcuts {

namespace {

using C = ShortcutsConfig;

// The Beat Writer's own chords pair Command with Control where both keys
// exist. Here both would be the Control key, which would make them the menu's
// chords (Control+E is Export); Alt+Shift with a letter is free of every
// other default, so it stands in for that pair.
const std::array<ShortcutField, kShortcutFieldCount> kFields{{
    {"view_locations", &C::view_locations, "CmdOrCtrl+Shift+L", "view-locations"},
    {"view_sq", &C::view_sq, nullptr, "view-sq"},
    {"view_kn", &C::view_kn, "CmdOrCtrl+Shift+K", "view-kn"},
    {"view_pp", &C::view_pp, "CmdOrCtrl+Shift+P", "view-pp"},
    {"view_timeline", &C::view_timeline, "CmdOrCtrl+Shift+T", "view-timeline"},
    {"view_wc", &C::view_wc, "CmdOrCtrl+Shift+W", "view-wc"},
    {"view_notes", &C::view_notes, "CmdOrCtrl+Shift+N", "view-notes"},
    {"view_pomodoro", &C::view_pomodoro, "CmdOrCtrl+Shift+R", "view-pomodoro"},
    {"view_starter", &C::view_starter, "CmdOrCtrl+Shift+B", "view-starter-beats"},
    {"view_compact", &C::view_compact, "CmdOrCtrl+Shift+F", "view-compact"},
    {"view_height_up", &C::view_height_up, "CmdOrCtrl+Alt+Shift+Up", "view-height-up"},
    {"view_height_down", &C::view_height_down, "CmdOrCtrl+Alt+Shift+Down", "view-height-down"},
    {"view_spread_fan", &C::view_spread_fan, "CmdOrCtrl+Alt+Shift+Right", "view-spread-fan"},
    {"view_spread_stack", &C::view_spread_stack, "CmdOrCtrl+Alt+Shift+Left", "view-spread-stack"},
    {"view_waveform", &C::view_waveform, "CmdOrCtrl+Shift+E", "view-waveform"},
    {"view_dashboard", &C::view_dashboard, "CmdOrCtrl+D", "view-dashboard"},
    {"view_shelf", &C::view_shelf, "CmdOrCtrl+Alt+O", "view-shelf"},
    {"add_board", &C::add_board, "CmdOrCtrl+Alt+B", "add-board"},
    {"add_track", &C::add_track, "CmdOrCtrl+Alt+T", "add-track"},
    {"add_char", &C::add_char, "CmdOrCtrl+Alt+C", "add-character"},
    {"add_location", &C::add_location, "CmdOrCtrl+Alt+L", "add-location"},
    {"add_pp", &C::add_pp, "CmdOrCtrl+Alt+P", "add-pp"},
    {"add_sq", &C::add_sq, "CmdOrCtrl+Alt+I", "add-sq"},
    {"add_kn", &C::add_kn, "CmdOrCtrl+Alt+K", "add-kn"},
    {"add_note", &C::add_note, "CmdOrCtrl+N", "add-note"},
    {"add_beat_before", &C::add_beat_before, "CmdOrCtrl+Alt+Left", "add-beat-before"},
    {"add_beat_after", &C::add_beat_after, "CmdOrCtrl+Alt+Right", "add-beat-after"},
    {"add_beat_to_stack", &C::add_beat_to_stack, "CmdOrCtrl+Alt+S", "add-beat-to-stack"},
    {"char_profiles", &C::char_profiles, "CmdOrCtrl+Alt+Shift+C", "char-profiles"},
    {"char_cmm_matrix", &C::char_cmm_matrix, "CmdOrCtrl+Alt+Shift+M", "char-cmm-matrix"},
    {"char_cmm_tree", &C::char_cmm_tree, "CmdOrCtrl+Alt+Shift+T", "char-cmm-tree"},
    {"nav_planner", &C::nav_planner, "CmdOrCtrl+1", "nav-planner"},
    {"nav_dazed", &C::nav_dazed, "CmdOrCtrl+2", "nav-dazed"},
    {"nav_clinic", &C::nav_clinic, "CmdOrCtrl+3", "nav-clinic"},
    {"nav_index", &C::nav_index, "CmdOrCtrl+4", "nav-index"},
    {"file_export", &C::file_export, "CmdOrCtrl+E", "file-export"},
    {"file_info", &C::file_info, "CmdOrCtrl+Alt+Shift+I", "file-info"},
    {"help_probe", &C::help_probe, nullptr, "help-probe"},
    {"bw_focus", &C::bw_focus, "Alt+Shift+E", ""},
    {"bw_notes", &C::bw_notes, "Alt+Shift+N", ""},
    {"bw_context", &C::bw_context, "Alt+Shift+C", ""},
    {"bw_split", &C::bw_split, "Alt+Shift+V", ""},
    {"bw_typewriter", &C::bw_typewriter, "Alt+Shift+W", ""},
    {"bw_microrev", &C::bw_microrev, "Alt+Shift+M", ""},
    {"bw_tags", &C::bw_tags, "Alt+Shift+T", ""},
    {"bw_book", &C::bw_book, "Alt+Shift+B", ""},
    {"bw_script", &C::bw_script, "Alt+Shift+S", ""},
}};

// Folds only A to Z, so bytes outside ASCII must match exactly and the locale plays no part.
bool ascii_iequal(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

// Describes a value for an error message, the kind first and then, for scalars other than null,
// the value. dump writes JSON, so a string appears with its quotes and escapes. Arrays and objects
// are named without their content, which keeps the message short.
std::string type_phrase(const nlohmann::json& v) {
    switch (v.type()) {
    case nlohmann::json::value_t::null: return "null";
    case nlohmann::json::value_t::boolean: return std::string("boolean `") + (v.get<bool>() ? "true" : "false") + "`";
    case nlohmann::json::value_t::string: return "string " + v.dump();
    case nlohmann::json::value_t::number_unsigned:
    case nlohmann::json::value_t::number_integer: return "integer `" + v.dump() + "`";
    case nlohmann::json::value_t::number_float: return "floating point `" + v.dump() + "`";
    case nlohmann::json::value_t::array: return "sequence";
    case nlohmann::json::value_t::object: return "map";
    default: return "value";
    }
}

Error invalid_type(const nlohmann::json& v, std::string_view expected) {
    return make_error("invalid type: " + type_phrase(v) + ", expected " + std::string(expected));
}

// Tells a bad value from a bad type. The parser stores a whole number without a sign as unsigned,
// so 9 is accepted; 4294967296 is too large and -1 is signed, so both are invalid values. 9.0 is a
// float and a quoted 9 a string, so both are invalid types.
Result<uint32_t> read_version(const nlohmann::json& v) {
    // The range is checked on the 64-bit number before the cast, which would otherwise turn
    // 4294967297 into version 1.
    if (v.is_number_unsigned() && v.get<uint64_t>() <= std::numeric_limits<uint32_t>::max())
        return static_cast<uint32_t>(v.get<uint64_t>());
    if (v.is_number_integer() || v.is_number_unsigned())
        return make_error("invalid value: " + type_phrase(v) + ", expected u32");
    return invalid_type(v, "u32");
}

// An explicit null gives an empty chord that the caller stores over the default, so a shortcut
// that was switched off stays off. The text is not checked here: a misspelled key name is kept in
// the record and comes to light only when accelerator_name cannot convert it.
Result<Chord> read_chord(const nlohmann::json& v) {
    if (v.is_null()) return Chord{};
    if (v.is_string()) return Chord{v.get<std::string>()};
    return invalid_type(v, "a string or null");
}

}  // namespace

// view_sq and help_probe have no default chord and keep the empty one they start with; the version
// comes from the member's own initialiser.
ShortcutsConfig ShortcutsConfig::defaults() {
    ShortcutsConfig c;
    for (const auto& f : kFields)
        if (f.default_chord) c.*f.member = std::string(f.default_chord);
    return c;
}

const std::array<ShortcutField, kShortcutFieldCount>& shortcut_fields() { return kFields; }

// Names are compared exactly, case included. The result points into the constant table, so it
// stays valid and must not be freed.
const ShortcutField* find_shortcut_field(std::string_view name) {
    for (const auto& f : kFields)
        if (f.name == name) return &f;
    return nullptr;
}

nlohmann::ordered_json to_json(const ShortcutsConfig& config) {
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    j["version"] = config.version;
    for (const auto& f : kFields) {
        const Chord& chord = config.*f.member;
        // An empty chord is written as null and not left out, because an absent key would come
        // back as the default chord on the next read.
        j[std::string(f.name)] = chord ? nlohmann::ordered_json(*chord) : nlohmann::ordered_json(nullptr);
    }
    return j;
}

// The first bad value returns its error at once, and the partly filled record is dropped. A record
// without a version takes the current one from the defaults, so migrate_shortcuts then leaves it
// alone.
Result<ShortcutsConfig> shortcuts_from_json(const nlohmann::json& value) {
    ShortcutsConfig c = ShortcutsConfig::defaults();
    if (value.is_array()) {
        // Slot 0 is the version, so a full array has 48 elements and 49 are refused. A shorter one
        // is accepted and leaves the fields past its end at their defaults.
        if (value.size() > kShortcutFieldCount + 1)
            return make_error("invalid length " + std::to_string(value.size()) +
                              ", expected struct ShortcutsConfig with " + std::to_string(kShortcutFieldCount + 1) +
                              " elements");
        for (size_t i = 0; i < value.size(); ++i) {
            if (i == 0) {
                auto v = read_version(value[0]);
                if (!v) return v.take_error();
                c.version = *v;
                continue;
            }
            auto chord = read_chord(value[i]);
            if (!chord) return chord.take_error();
            // The version in slot 0 shifts the fields by one: position 1 is view_locations and
            // position 47 is bw_script. The length check above keeps the index inside the table.
            c.*kFields[i - 1].member = std::move(*chord);
        }
        return c;
    }
    if (!value.is_object()) return invalid_type(value, "struct ShortcutsConfig");
    for (auto it = value.begin(); it != value.end(); ++it) {
        if (it.key() == "version") {
            auto v = read_version(it.value());
            if (!v) return v.take_error();
            c.version = *v;
            continue;
        }
        const ShortcutField* f = find_shortcut_field(it.key());
        // An unknown key is passed over before its value is read, so a value of the wrong type
        // under it does no harm.
        if (!f) continue;
        auto chord = read_chord(it.value());
        if (!chord) return chord.take_error();
        c.*f->member = std::move(*chord);
    }
    return c;
}

Result<ShortcutsConfig> parse_shortcuts(std::string_view text) {
    // Keys of the top-level object are seen at depth 1; only the known ones
    // count, as unknown keys are skipped anyway.
    std::set<std::string> seen;
    std::string duplicate;
    // The parser hands over each key as it meets it, before the object merges repeats, so a second
    // copy can still be seen here and no longer in the finished value.
    nlohmann::json::parser_callback_t watch = [&](int depth, nlohmann::json::parse_event_t event,
                                                  nlohmann::json& parsed) {
        if (event == nlohmann::json::parse_event_t::key && depth == 1 && parsed.is_string()) {
            const std::string& key = parsed.get_ref<const std::string&>();
            bool known = key == "version" || find_shortcut_field(key) != nullptr;
            // insert reports false for a key that is already in the set. Only the first repeat is
            // remembered, and it is the one the error names.
            if (known && !seen.insert(key).second && duplicate.empty()) duplicate = key;
        }
        // True keeps what was just parsed; false would drop it from the result.
        return true;
    };
    nlohmann::json value = nlohmann::json::parse(text.begin(), text.end(), watch, /*allow_exceptions=*/false);
    // With exceptions off, a syntax error or empty text gives a discarded value. This is tested
    // first, so broken text that also repeats a key is reported as invalid JSON.
    if (value.is_discarded()) return make_error("the shortcuts are not valid JSON");
    if (!duplicate.empty()) return make_error("duplicate field `" + duplicate + "`");
    return shortcuts_from_json(value);
}

// The field itself is skipped because its own chord would count as a clash. The bw_ fields are
// searched too, although no menu item shows them.
bool chord_taken_elsewhere(const ShortcutsConfig& config, std::string_view field, std::string_view chord) {
    for (const auto& f : kFields) {
        if (f.name == field) continue;
        const Chord& other = config.*f.member;
        if (other && ascii_iequal(*other, chord)) return true;
    }
    return false;
}

namespace {
// The name must be in the table, as the pointer found is used without a check. Only the named
// field can lose its chord; the one it clashes with keeps it.
void clear_if_taken(ShortcutsConfig& c, std::string_view field) {
    const ShortcutField* f = find_shortcut_field(field);
    Chord& chord = c.*f->member;
    if (chord && chord_taken_elsewhere(c, field, *chord)) chord.reset();
}
}  // namespace

// Takes its own copy of the record and changes that. For example, a version 6 file has add_board
// on CmdOrCtrl+N and no add_note key. Reading fills add_note with its default, CmdOrCtrl+N, the
// add_note step finds the clash and clears it, and add_board keeps the chord the writer chose.
std::optional<ShortcutsConfig> migrate_shortcuts(ShortcutsConfig c) {
    const uint32_t v = c.version;
    // A version above the current one passes through unchanged, number included.
    if (v >= kShortcutsVersion) return c;
    if (v < 5) return std::nullopt;
    // Version 5 put Story Question on a chord that later became reserved.
    if (v == 5 && c.add_sq && ascii_iequal(*c.add_sq, "CmdOrCtrl+Alt+Q") &&
        !chord_taken_elsewhere(c, "add_sq", "CmdOrCtrl+Alt+I"))
        c.add_sq = "CmdOrCtrl+Alt+I";
    // Fields added later lose a chord that an older file already gave away;
    // each step sees what the one before it freed.
    if (v < 7) clear_if_taken(c, "view_shelf");
    // The bounds differ by field: a version 7 file skips the view_shelf step but still takes this
    // one, and a version 8 file takes only the file_info step.
    if (v <= 7) clear_if_taken(c, "add_note");
    if (v < 9) clear_if_taken(c, "file_info");
    // Marks the record as current, so once saved it is not migrated again. The steps above test v,
    // the number the record came with.
    c.version = kShortcutsVersion;
    return c;
}

}  // namespace qm::shortcuts
