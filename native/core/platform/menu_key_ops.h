#pragma once

#include <memory>

#include "dispatch/command_table_fwd.h"

namespace qm::platform {

// What holding the menu's keys needs of the windowing side: the app takes
// the menu's accelerators off the main window and puts them back; tests fake it.
class MenuKeysHost {
public:
    virtual ~MenuKeysHost() = default;
    // While held, every key press reaches the page, even one a menu item
    // answers; holding or releasing twice is the same as once.
    virtual void hold_menu_keys(bool held) = 0;
};

// Registers "plugin:menu|hold_keys" {held}: the shortcuts editor holds the
// menu's keys while it records a chord, so the chord is recorded rather than
// run.
void register_menu_key_ops(dispatch::CommandTable& table, std::shared_ptr<MenuKeysHost> host);

}  // namespace qm::platform
