#pragma once

#include <memory>

#include "appearance/window_size.h"

namespace qm::app {

class Application;

// Theme and background of "main" from the settings file, before the first
// paint: the light or dark variant of the desktop theme, and the window's
// and web view's background colour.
void apply_launch_appearance(Application& app);

// The zoom factor from the settings file, stored in the zoom state and set
// on the "main" web view.
void apply_launch_zoom(Application& app);

// Sets the stored zoom again after every page load of every web view but
// the print window's.
void install_page_load_hook(Application& app);

// The windows and zoom state as the sizing and zoom commands use them.
std::shared_ptr<appearance::WindowHost> make_window_host(Application& app);

}  // namespace qm::app
