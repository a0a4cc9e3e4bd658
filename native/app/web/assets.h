#pragma once

#include <string>
#include <string_view>

#include <webkit2/webkit2.h>

namespace qm::app {

// Serves the embedded interface under app://localhost/ with its MIME types,
// the security policy on every answer, and index.html for client routes.
void register_asset_scheme(WebKitWebContext* context, std::string content_security_policy);

// The MIME type of an asset by its extension.
std::string_view mime_type_for(std::string_view path);

}  // namespace qm::app
