#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "base/result.h"
#include "config/app_config.h"

namespace qm::config {

// The online service is an advanced member of the interface's settings file,
// "service": {"origin": …, "appKey": …}, set by hand and never shown in the
// Settings dialog. The shell reads only the origin, to let the page reach it.

// An origin the page may talk to: "https://" and a lower-case host name with
// an optional port, or "http://127.0.0.1" with an optional port (a service on
// this computer, as tests run one). Nothing else: no path, user or query.
// The interface's settings normaliser applies the same rule.
bool is_service_origin(std::string_view text);

// "/service/origin" of the settings text when it passes is_service_origin,
// else empty (offline); also for text that is not JSON.
std::string service_origin_from_settings(std::string_view settings_text);

// The outside origins of this launch: the build's, with the service origin
// and the real map's services ("/service/maps/styles", "…/elevation",
// "…/geocoder") from the settings file in the data folder; each passes
// is_service_origin or is left out (none when the file cannot be read).
OutsideOrigins outside_origins_from_settings(std::string_view settings_text);

OutsideOrigins launch_outside_origins(const Result<std::filesystem::path>& app_dir);

}  // namespace qm::config
