#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"
#include "dispatch/command_table_fwd.h"
#include "dispatch/json_fwd.h"
#include "menu/menu_bar.h"

namespace qm::menu {

// One item's new state; an empty field is left as it is.
struct ItemState {
    std::optional<bool> enabled;
    std::optional<bool> checked;
};

// The planner's two flags of PlannerMenuState.
struct PlannerFlags {
    bool active = false;        // the planner page is mounted
    bool project_open = false;  // it shows a project, not the Welcome screen
};

// One Open Recent entry as the interface sends it.
struct RecentMenuEntry {
    std::string path;
    std::string label;
    bool available = false;
};

inline constexpr size_t kRecentMenuLimit = 12;

// One row of the rebuilt Open Recent submenu.
struct RecentRow {
    enum class Kind { Item, Separator } kind = Kind::Item;
    std::string id;
    std::string label;  // in the menu's label syntax
    bool enabled = false;

    bool operator==(const RecentRow&) const = default;
};

// The live menu as the menu-state commands reach it. Each call takes the
// lock of its one record alone; a record that is not built yet, or whose
// lock is unusable, is left alone; a failure on one item never stops the
// rest.
class MenuHost {
public:
    virtual ~MenuHost() = default;
    virtual PlannerFlags planner_flags() = 0;
    virtual void set_planner_flags(PlannerFlags flags) = 0;
    // Sets every item of `group`, in group order, to what `state` answers
    // for its id.
    virtual void update_group(MenuGroup group, const std::function<ItemState(std::string_view id)>& state) = 0;
    // Replaces the rows of Open Recent and then its path list, holding the
    // submenu for the whole step; nothing changes when there is no submenu.
    virtual void replace_recent(const std::vector<RecentRow>& rows, std::vector<std::string> paths) = 0;
};

// The planner items follow `active`; the project items need `project_open`
// as well.
void apply_planner_state(MenuHost& host);
void set_planner_menu_active(MenuHost& host, bool active);
void set_project_menu_open(MenuHost& host, bool open);

// Checks exactly the item of the group whose id is `active` (case and all);
// a text that names none leaves the whole group unchecked.
void check_radio(MenuHost& host, MenuGroup group, std::string_view active);

void set_chapter_view_menu(MenuHost& host, bool arc_band);
void set_line_edit_menu(MenuHost& host, bool on, bool enabled);

// The rows for the first twelve entries: their items ("&" kept literal,
// unavailable ones disabled), a separator when there is one, and "Clear
// Menu", enabled only then.
std::vector<RecentRow> recent_rows(const std::vector<RecentMenuEntry>& entries);
// The path of each row's item, index for index.
std::vector<std::string> recent_paths(const std::vector<RecentMenuEntry>& entries);
void set_recent_menu(MenuHost& host, const std::vector<RecentMenuEntry>& entries);

// Reads the list: each entry an object {path, label, available} or an array
// of exactly those three values; the error text names the entry's type.
Result<std::vector<RecentMenuEntry>> recent_entries_from_json(const dispatch::Json& value);

// The seven menu-state commands, set_recent_menu, set_chapter_view_menu and
// set_line_edit_menu; none of them fails once its arguments have been read.
void register_menu_commands(dispatch::CommandTable& table, std::shared_ptr<MenuHost> host);

}  // namespace qm::menu
