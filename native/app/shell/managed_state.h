#pragma once

#include <string>
#include <vector>

#include "shell/guarded.h"

namespace qm::app {

// Shell state shared by commands and hooks. One record per kind, created
// before the event loop starts, each behind its own mutex; the subsystems
// that own them fill in their fields.

struct PlannerMenuState {
    std::vector<std::string> planner_items;
    std::vector<std::string> project_items;
    bool active = false;
    bool project_open = false;
};

// A radio group of menu items, by item id.
struct RadioGroupState {
    std::vector<std::string> item_ids;
};

struct RecentMenuState {
    bool has_submenu = false;
    std::vector<std::string> paths;
};

struct ChapterViewMenuState {
    std::vector<std::string> arc_band_items;
    std::vector<std::string> line_edit_items;
};

struct ShortcutsStateRecord {
    std::string file_path;
};

struct ZoomStateRecord {
    unsigned min_width = 0;  // 0: no minimum
    double factor = 1.0;
};

struct VaultStateRecord {
    bool loaded = false;
};

struct NamesStateRecord {
    bool loaded = false;
};

struct BookPdfStateRecord {
    bool job = false;
    unsigned counter = 0;
};

struct ManagedState {
    Guarded<PlannerMenuState> planner_menu;
    Guarded<RadioGroupState> card_view_menu;
    Guarded<RadioGroupState> autosave_menu;
    Guarded<RadioGroupState> backup_menu;
    Guarded<RadioGroupState> theme_menu;
    Guarded<RecentMenuState> recent_menu;
    Guarded<RadioGroupState> lang_menu;
    Guarded<ChapterViewMenuState> chapter_view_menu;
    Guarded<ShortcutsStateRecord> shortcuts;
    Guarded<ZoomStateRecord> zoom;
    Guarded<VaultStateRecord> vault;
    Guarded<NamesStateRecord> names;
    Guarded<BookPdfStateRecord> book_pdf;
    // Set only by the Quit menu item; read by the window-destroyed hook.
    Guarded<bool> quit_requested{false};
};

}  // namespace qm::app
