/*
 * Applies menu state sent by the interface to the live menu. register_menu_commands binds each
 * command name to a handler that reads its arguments and calls one of the setters above it, and
 * the setters change the menu through MenuHost. Planner and project state is kept as flags in the
 * host and reapplied to both groups after each change. Open Recent is rebuilt whole from a list
 * that is first converted from JSON, giving menu rows and a matching list of paths.
 */
#include "menu/menu_commands.h"

#include <algorithm>

#include "dispatch/command_table.h"

namespace qm::menu {

using dispatch::Answer;
using dispatch::Args;
using dispatch::CallContext;
using dispatch::Json;

// Project items need both flags: with active false and project_open true, both groups are
// disabled. The project flag survives that, so making the planner active again enables the project
// items without another set_project_menu_open. Check marks are left alone.
void apply_planner_state(MenuHost& host) {
    PlannerFlags f = host.planner_flags();
    host.update_group(MenuGroup::Planner, [&](std::string_view) { return ItemState{f.active, std::nullopt}; });
    host.update_group(MenuGroup::Project, [&](std::string_view) {
        return ItemState{f.active && f.project_open, std::nullopt};
    });
}

// Reads both flags and changes one, so the project flag is kept. The write must come before
// apply_planner_state, which reads the flags from the host again.
void set_planner_menu_active(MenuHost& host, bool active) {
    PlannerFlags f = host.planner_flags();
    f.active = active;
    host.set_planner_flags(f);
    apply_planner_state(host);
}

void set_project_menu_open(MenuHost& host, bool open) {
    PlannerFlags f = host.planner_flags();
    f.project_open = open;
    host.set_planner_flags(f);
    apply_planner_state(host);
}

// Each item gets an answer, so the old choice is unchecked in the same pass. The comparison is
// with the whole item id: "10" does not select "autosave-10".
void check_radio(MenuHost& host, MenuGroup group, std::string_view active) {
    host.update_group(group, [&](std::string_view id) { return ItemState{std::nullopt, id == active}; });
}

void set_chapter_view_menu(MenuHost& host, bool arc_band) {
    host.update_group(MenuGroup::ArcBand, [&](std::string_view) { return ItemState{std::nullopt, arc_band}; });
}

// ItemState takes enabled first, the reverse of the parameter order here. The two are independent,
// so an item can be checked while disabled.
void set_line_edit_menu(MenuHost& host, bool on, bool enabled) {
    host.update_group(MenuGroup::LineEdit, [&](std::string_view) { return ItemState{enabled, on}; });
}

// Two entries give four rows: "recent-open-0", "recent-open-1", the separator and Clear Menu.
// Fifteen give fourteen rows, and none gives a single disabled Clear Menu. The number in each id
// is the entry's zero-based place, which recent_index_of later reads back.
std::vector<RecentRow> recent_rows(const std::vector<RecentMenuEntry>& entries) {
    std::vector<RecentRow> rows;
    size_t taken = std::min(entries.size(), kRecentMenuLimit);
    for (size_t i = 0; i < taken; ++i)
        rows.push_back({RecentRow::Kind::Item, "recent-open-" + std::to_string(i), literal_label(entries[i].label),
                        entries[i].available});
    if (taken > 0) rows.push_back({RecentRow::Kind::Separator, "", "", false});
    rows.push_back({RecentRow::Kind::Item, "recent-clear", "Clear Menu", taken > 0});
    return rows;
}

// Must use the same limit and order as recent_rows. Unavailable entries keep their place, since
// leaving one out would shift each later index onto the wrong path.
std::vector<std::string> recent_paths(const std::vector<RecentMenuEntry>& entries) {
    std::vector<std::string> paths;
    size_t taken = std::min(entries.size(), kRecentMenuLimit);
    for (size_t i = 0; i < taken; ++i) paths.push_back(entries[i].path);
    return paths;
}

// Rows and paths come from the same entries and go over in one call, so that an id and its path
// stay paired.
void set_recent_menu(MenuHost& host, const std::vector<RecentMenuEntry>& entries) {
    host.replace_recent(recent_rows(entries), recent_paths(entries));
}

namespace {

constexpr const char* kEntryType = "struct RecentMenuEntry";

// Words the found value for an error text. Strings go through dump, so they appear quoted and
// escaped; arrays and objects are named by kind without their contents.
std::string value_phrase(const Json& v) {
    switch (v.type()) {
    case Json::value_t::null: return "null";
    case Json::value_t::boolean: return std::string("boolean `") + (v.get<bool>() ? "true" : "false") + "`";
    case Json::value_t::string: return "string " + v.dump();
    case Json::value_t::number_unsigned:
    case Json::value_t::number_integer: return "integer `" + v.dump() + "`";
    case Json::value_t::number_float: return "floating point `" + v.dump() + "`";
    case Json::value_t::array: return "sequence";
    case Json::value_t::object: return "map";
    default: return "value";
    }
}

// The number 5 in place of a text reads "invalid type: integer `5`, expected a string".
Error invalid_type(const Json& v, std::string_view expected) {
    return make_error("invalid type: " + value_phrase(v) + ", expected " + std::string(expected));
}

// Types are tested before each get, which would throw on a mismatch. The first problem found is
// the one reported.
Result<RecentMenuEntry> entry_from(const Json& v) {
    RecentMenuEntry e;
    if (v.is_array()) {
        // The exact length is settled first, which makes the three index reads below valid.
        if (v.size() != 3)
            return make_error("invalid length " + std::to_string(v.size()) + ", expected " + kEntryType +
                              " with 3 elements");
        if (!v[0].is_string()) return invalid_type(v[0], "a string");
        if (!v[1].is_string()) return invalid_type(v[1], "a string");
        if (!v[2].is_boolean()) return invalid_type(v[2], "a boolean");
        e.path = v[0].get<std::string>();
        e.label = v[1].get<std::string>();
        e.available = v[2].get<bool>();
        return e;
    }
    if (!v.is_object()) return invalid_type(v, kEntryType);
    // All three keys are checked before any type, because reading a missing key of a const object
    // is undefined. So {"path": 5} reports the missing label, not the wrong type. Extra keys are
    // ignored.
    for (const char* key : {"path", "label", "available"})
        if (!v.contains(key)) return make_error(std::string("missing field `") + key + "`");
    if (!v["path"].is_string()) return invalid_type(v["path"], "a string");
    if (!v["label"].is_string()) return invalid_type(v["label"], "a string");
    if (!v["available"].is_boolean()) return invalid_type(v["available"], "a boolean");
    e.path = v["path"].get<std::string>();
    e.label = v["label"].get<std::string>();
    e.available = v["available"].get<bool>();
    return e;
}

}  // namespace

// One bad entry fails the whole list, even beyond the twelve that would be shown. An empty array
// is valid and empties the submenu.
Result<std::vector<RecentMenuEntry>> recent_entries_from_json(const Json& value) {
    if (!value.is_array()) return invalid_type(value, "a sequence");
    std::vector<RecentMenuEntry> out;
    out.reserve(value.size());
    for (const Json& v : value) {
        auto e = entry_from(v);
        if (!e) return e.take_error();
        out.push_back(std::move(*e));
    }
    return out;
}

// Each handler holds its own shared_ptr copy, so the host lives at least as long as the registered
// handlers.
void register_menu_commands(dispatch::CommandTable& t, std::shared_ptr<MenuHost> host) {
    t.add_sync("set_planner_menu_active", [host](const Args& a, const CallContext&) {
        set_planner_menu_active(*host, a.boolean("active"));
        return Answer::success();
    });
    t.add_sync("set_project_menu_open", [host](const Args& a, const CallContext&) {
        set_project_menu_open(*host, a.boolean("open"));
        return Answer::success();
    });
    const std::pair<const char*, MenuGroup> radios[] = {
        {"set_autosave_menu", MenuGroup::Autosave}, {"set_backup_menu", MenuGroup::Backup},
        {"set_card_view", MenuGroup::CardView},     {"set_theme_menu", MenuGroup::Theme},
        {"set_lang_menu", MenuGroup::Lang},
    };
    for (const auto& [name, group] : radios) {
        // The group is captured by value because the radios array is gone once registration
        // returns.
        t.add_sync(name, [host, group](const Args& a, const CallContext&) {
            check_radio(*host, group, a.text("active"));
            return Answer::success();
        });
    }
    t.add_sync("set_recent_menu", [host](const Args& a, const CallContext&) {
        auto entries = recent_entries_from_json(a.value("entries"));
        if (!entries) a.invalid("entries", entries.error());
        set_recent_menu(*host, *entries);
        return Answer::success();
    });
    t.add_sync("set_chapter_view_menu", [host](const Args& a, const CallContext&) {
        set_chapter_view_menu(*host, a.boolean("arcBand"));
        return Answer::success();
    });
    t.add_sync("set_line_edit_menu", [host](const Args& a, const CallContext&) {
        // Separate locals fix the reading order, "on" before "enabled"; written as call arguments,
        // their order would be unspecified.
        bool on = a.boolean("on");
        bool enabled = a.boolean("enabled");
        set_line_edit_menu(*host, on, enabled);
        return Answer::success();
    });
}

}  // namespace qm::menu
