/*
 * Answers requests on the application's own URI scheme from the embedded GResources. Registration
 * stores the policy text and hands it to the request callback, which first passes staged-text
 * posts to the staged store, then turns the path into a resource name and looks it up. A missing
 * path without an extension gets index.html, so client routes load the interface; a missing file
 * gets 404. One helper builds both of these answers, so the policy header goes out with a 404 too.
 */
#include "web/assets.h"

#include <gio/gio.h>
#include <libsoup/soup.h>

#include <cstring>
#include <string>

#include "config/app_config.h"
#include "web/staged_store.h"

namespace qm::app {

namespace {

struct SchemeData {
    std::string csp;
};

// Returns a reference the caller must unref, or null when no resource has that name.
GBytes* lookup(const std::string& path) {
    std::string key = "/app" + path;
    return g_resources_lookup_data(key.c_str(), G_RESOURCE_LOOKUP_FLAGS_NONE, nullptr);
}

// Only the last segment counts: "/v1.2/notes" has no extension, "/v1.2/notes.js" has one.
bool has_extension(std::string_view path) {
    auto slash = path.rfind('/');
    auto name = path.substr(slash == std::string_view::npos ? 0 : slash + 1);
    return name.find('.') != std::string_view::npos;
}

// Borrows `bytes`: the stream takes its own reference, so the caller still releases its own
// afterwards. The stream and response references made here are dropped once the request has been
// given the response.
void finish(WebKitURISchemeRequest* request, GBytes* bytes, std::string_view mime, int status, const SchemeData& data) {
    gsize size = 0;
    g_bytes_get_data(bytes, &size);
    GInputStream* stream = g_memory_input_stream_new_from_bytes(bytes);
    WebKitURISchemeResponse* response = webkit_uri_scheme_response_new(stream, static_cast<gint64>(size));
    webkit_uri_scheme_response_set_status(response, status, nullptr);
    webkit_uri_scheme_response_set_content_type(response, std::string(mime).c_str());
    SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
    // The headers replace the response's own, so the type goes here too.
    soup_message_headers_append(headers, "Content-Type", std::string(mime).c_str());
    soup_message_headers_append(headers, "Content-Security-Policy", data.csp.c_str());
    // The engine then holds to the declared type, so a wrong or missing entry in the MIME table
    // can stop a script or style sheet from loading.
    soup_message_headers_append(headers, "X-Content-Type-Options", "nosniff");
    soup_message_headers_append(headers, "Cache-Control", "no-cache");
    webkit_uri_scheme_response_set_http_headers(response, headers);  // takes ownership
    webkit_uri_scheme_request_finish_with_response(request, response);
    g_object_unref(response);
    g_object_unref(stream);
}

void on_request(WebKitURISchemeRequest* request, gpointer user_data) {
    const auto& data = *static_cast<SchemeData*>(user_data);
    std::string path = webkit_uri_scheme_request_get_path(request);
    // Tested on the raw path, before decoding, so the rest reaches the stage handler just as it
    // was sent.
    if (path.rfind(kStagePathPrefix, 0) == 0) {
        answer_stage_request(request, path.c_str() + std::strlen(kStagePathPrefix));
        return;
    }
    // Paths arrive percent-encoded ("/demo%20story%20images/…"); resources are named by the plain text.
    if (g_autofree char* decoded = g_uri_unescape_string(path.c_str(), nullptr)) path = decoded;
    if (path.empty() || path == "/") path = "/index.html";
    // Paths never climb out of the bundle; GResource paths are exact anyway.
    if (path.find("..") != std::string::npos) path = "/index.html";

    GBytes* bytes = lookup(path);
    // The type must follow the file really sent: for "/notes/7" that is index.html and text/html,
    // while the requested path would give application/octet-stream.
    std::string served = path;
    if (!bytes && !has_extension(path)) {
        served = "/index.html";
        bytes = lookup(served);
    }
    if (!bytes) {
        GBytes* empty = g_bytes_new_static("", 0);
        finish(request, empty, "text/plain", 404, data);
        g_bytes_unref(empty);
        return;
    }
    finish(request, bytes, mime_type_for(served), 200, data);
    g_bytes_unref(bytes);
}

}  // namespace

std::string_view mime_type_for(std::string_view path) {
    // Takes the text after the last dot and matches it in exact case: "a.min.js" gives "js", while
    // "A.PNG" falls through to the default.
    auto dot = path.rfind('.');
    std::string_view ext = dot == std::string_view::npos ? "" : path.substr(dot + 1);
    struct Entry {
        std::string_view ext, mime;
    };
    static constexpr Entry kTypes[] = {
        {"html", "text/html"},        {"js", "text/javascript"},    {"mjs", "text/javascript"}, {"css", "text/css"},
        {"json", "application/json"}, {"map", "application/json"},  {"svg", "image/svg+xml"},   {"png", "image/png"},
        {"jpg", "image/jpeg"},        {"jpeg", "image/jpeg"},       {"webp", "image/webp"},     {"gif", "image/gif"},
        {"ico", "image/x-icon"},      {"woff2", "font/woff2"},      {"woff", "font/woff"},      {"ttf", "font/ttf"},
        {"otf", "font/otf"},          {"wasm", "application/wasm"}, {"txt", "text/plain"},      {"aff", "text/plain"},
        {"dic", "text/plain"},        {"xml", "application/xml"},   {"mp3", "audio/mpeg"},      {"wav", "audio/wav"},
    };
    for (const auto& e : kTypes)
        if (e.ext == ext) return e.mime;
    return "application/octet-stream";
}

void register_asset_scheme(WebKitWebContext* context, std::string csp) {
    auto* data = new SchemeData{std::move(csp)};  // lives as long as the process
    webkit_web_context_register_uri_scheme(context, config::kAppScheme, on_request, data, nullptr);
    WebKitSecurityManager* security = webkit_web_context_get_security_manager(context);
    webkit_security_manager_register_uri_scheme_as_secure(security, config::kAppScheme);
    webkit_security_manager_register_uri_scheme_as_cors_enabled(security, config::kAppScheme);
}

}  // namespace qm::app
