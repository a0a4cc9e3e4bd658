#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shortcuts/shortcuts_config.h"

namespace qm::menu {

enum class EntryKind { Item, Check, Standard, Separator, Submenu };

// Items whose title, shortcut and action are the desktop's; choosing one
// never reaches the menu handler.
enum class StandardItem { About, Redo, Cut, Copy, Paste, SelectAll, Fullscreen, Minimize, Maximize };

// The managed record that holds an item after the build.
enum class MenuGroup { None, Planner, Project, CardView, Autosave, Backup, Theme, Lang, ArcBand, LineEdit };

enum class SubmenuRole { Plain, OpenRecent };

struct MenuEntry {
    EntryKind kind = EntryKind::Item;
    std::string id;     // items and check items; unique in the bar
    std::string label;  // in the menu's label syntax: "&&" shows one "&"
    bool enabled = true;
    bool checked = false;        // check items
    bool radio = false;          // a check item drawn as one of a group
    std::string fixed_chord;     // a chord of the build, never rebound
    std::string shortcut_field;  // or the ShortcutsConfig field that gives it
    MenuGroup group = MenuGroup::None;
    StandardItem standard = StandardItem::About;
    SubmenuRole role = SubmenuRole::Plain;
    std::vector<MenuEntry> entries;  // submenus
};

// The eleven submenus of the bar, in order, as built at start-up. The
// desktop-only standard items of other platforms (Services, Hide and the
// like) have no meaning here and are not part of it.
const std::vector<MenuEntry>& menu_bar();

// Every item and check item of the bar, depth first, in menu order.
std::vector<const MenuEntry*> all_items();

// The item of that id; nullptr for any other id.
const MenuEntry* find_item(std::string_view id);

// The items a managed record holds, in menu order.
std::vector<const MenuEntry*> items_in(MenuGroup group);

// The chord an entry shows with this record: its fixed chord, else its
// field's chord; none when neither gives one.
std::optional<std::string> chord_for(const MenuEntry& entry, const shortcuts::ShortcutsConfig& config);

// The text a label shows: "&&" becomes "&", and a lone "&" (a mnemonic mark
// in the label syntax) is dropped; nothing else changes.
std::string shown_label(std::string_view label);

// A text made safe for the label syntax: every "&" doubled.
std::string literal_label(std::string_view text);

// The title of a standard item.
std::string_view standard_title(StandardItem item);

}  // namespace qm::menu
