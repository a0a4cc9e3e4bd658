#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtk/gtk.h>

#include "bookpdf/book_pdf.h"
#include "cardvault/store.h"
#include "platform/path_grants.h"
#include "shell/guarded.h"
#include "shortcuts/shortcuts_config.h"

namespace qm::app {

// Shell state shared by commands and hooks. One record per kind, created
// before the event loop starts, each behind its own mutex; the subsystems
// that own them fill in their fields.

// A live menu item with its id. The menu owns the widget; the records are
// emptied when the menu bar goes, so no pointer outlives it.
struct MenuItemRef {
    std::string id;
    GtkWidget* widget = nullptr;
};

struct PlannerMenuState {
    std::vector<MenuItemRef> planner_items;
    std::vector<MenuItemRef> project_items;
    bool active = false;
    bool project_open = false;
};

// A radio group of check items, in menu order.
struct RadioGroupState {
    std::vector<MenuItemRef> items;
};

struct RecentMenuState {
    GtkWidget* submenu = nullptr;    // the Open Recent menu, once built
    std::vector<std::string> paths;  // index N: the path of "recent-open-N"
};

// Each list behind its own mutex: the two commands never wait on each other.
struct ChapterViewMenuState {
    Guarded<std::vector<MenuItemRef>> arc_band_items;
    Guarded<std::vector<MenuItemRef>> line_edit_items;
};

struct ShortcutsStateRecord {
    shortcuts::ShortcutsConfig config = shortcuts::ShortcutsConfig::defaults();
    std::filesystem::path file_path;
    // The 38 items whose accelerator comes from the record, by item id.
    std::map<std::string, GtkWidget*> items;
    GtkAccelGroup* accel_group = nullptr;
};

struct ZoomStateRecord {
    unsigned min_width = 0;  // 0: no minimum
    double factor = 1.0;
};

struct ManagedState {
    Guarded<PlannerMenuState> planner_menu;
    Guarded<RadioGroupState> card_view_menu;
    Guarded<RadioGroupState> autosave_menu;
    Guarded<RadioGroupState> backup_menu;
    Guarded<RadioGroupState> theme_menu;
    Guarded<RecentMenuState> recent_menu;
    Guarded<RadioGroupState> lang_menu;
    ChapterViewMenuState chapter_view_menu;
    Guarded<ShortcutsStateRecord> shortcuts;
    Guarded<ZoomStateRecord> zoom;
    // The two content stores carry their own mutexes.
    cardvault::VaultState vault;
    cardvault::NamesState names;
    // The job slot and the job counter, each with its own mutex.
    bookpdf::BookPdfState book_pdf;
    // The paths the person chose in a dialog or gave at launch; its own mutex.
    // Shared with every file scope handed to the page's operations.
    std::shared_ptr<platform::PathGrants> grants = std::make_shared<platform::PathGrants>();
    // Set only by the Quit menu item; read by the window-destroyed hook.
    Guarded<bool> quit_requested{false};
};

}  // namespace qm::app
