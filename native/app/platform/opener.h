#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "base/result.h"

namespace qm::app {

// Whether the system browser or mail client may be asked to open the URL:
// only http, https and mailto addresses.
bool is_openable_url(std::string_view url);

// Opens an outside address with the desktop's default handler.
Status open_url(std::string_view url);

// Logs instead of failing: for links the page could not follow itself.
void open_in_browser(std::string_view url);

// Opens a local file with its default application, without waiting.
Status open_file_default(const std::filesystem::path& path);

// Shows the file selected in the file manager (FileManager1 over D-Bus),
// falling back to opening its folder.
Status reveal_in_file_manager(const std::filesystem::path& path);

}  // namespace qm::app
