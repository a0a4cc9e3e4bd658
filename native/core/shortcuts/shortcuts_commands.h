#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/result.h"
#include "dispatch/command_table_fwd.h"
#include "shortcuts/shortcuts_config.h"

namespace qm::shortcuts {

inline constexpr const char* kShortcutsFileName = "shortcuts.json";

// One rebindable menu item and the accelerator it is to show: the desktop's
// accelerator name, or none to clear it.
struct AcceleratorSetting {
    std::string item_id;
    std::optional<std::string> accelerator;
};

// The 38 menu items whose accelerator comes from a field, in table order.
// A chord that cannot be used clears the item's accelerator, so the live
// menu shows what a restart with the same file would show.
std::vector<AcceleratorSetting> accelerator_plan(const ShortcutsConfig& config);

// The shortcuts state of the shell: the record, the menu items and the
// file's path. Each call takes one lock alone.
class ShortcutsHost {
public:
    virtual ~ShortcutsHost() = default;
    virtual ShortcutsConfig current() = 0;
    virtual void store(const ShortcutsConfig& config) = 0;
    virtual std::filesystem::path file_path() = 0;
    // Sets the accelerators of the items present in the menu item map; does
    // nothing while the map is empty; a refused accelerator is skipped.
    virtual void set_accelerators(const std::vector<AcceleratorSetting>& settings) = 0;
};

// The record at launch: the file's, migrated, or the defaults when it is
// missing, unreadable, invalid or too old. Never fails.
ShortcutsConfig load_shortcuts(const std::filesystem::path& file);

// Puts the record's chords on the menu at once.
void apply_shortcuts(ShortcutsHost& host, const ShortcutsConfig& config);

// Menu, then the file (written whole and flushed, with its folder created),
// then the stored record. An error text leaves the record and the file as
// they were, while the menu already shows the new chords.
Status save_shortcuts(ShortcutsHost& host, const ShortcutsConfig& config);

// Menu, the file deleted (a failure is ignored), the stored record; returns
// the defaults.
ShortcutsConfig reset_shortcuts(ShortcutsHost& host);

// get_shortcuts, save_shortcuts and reset_shortcuts.
void register_shortcuts_commands(dispatch::CommandTable& table, std::shared_ptr<ShortcutsHost> host);

}  // namespace qm::shortcuts
