/*
 * Receives long texts that a page posts ahead of a call and holds them until the call claims them
 * by token. A post is checked for origin, method and name, its body is read whole and mended to
 * valid UTF-8, and the text goes into the shared store under its view and token. The transport
 * takes it by the same pair, so the post and the call must come from one view.
 */
#include "web/staged_store.h"

#include <gio/gio.h>

#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "base/utf8.h"
#include "web/app_origin.h"

namespace qm::app {

namespace {

void finish_empty(WebKitURISchemeRequest* request, int status) {
    GInputStream* stream = g_memory_input_stream_new();
    WebKitURISchemeResponse* response = webkit_uri_scheme_response_new(stream, 0);
    webkit_uri_scheme_response_set_status(response, status, nullptr);
    webkit_uri_scheme_request_finish_with_response(request, response);
    g_object_unref(response);
    g_object_unref(stream);
}

// The body whole; the engine has it in memory already, so this does not wait.
bool read_body(WebKitURISchemeRequest* request, std::string* out) {
    GInputStream* body = webkit_uri_scheme_request_get_http_body(request);
    if (!body) return true;  // an empty text
    GOutputStream* sink = g_memory_output_stream_new_resizable();
    // The splice closes both streams; the sink's memory stays readable until its unref below, so
    // the text is copied out before that.
    gssize moved = g_output_stream_splice(sink, body,
                                          static_cast<GOutputStreamSpliceFlags>(G_OUTPUT_STREAM_SPLICE_CLOSE_SOURCE |
                                                                                G_OUTPUT_STREAM_SPLICE_CLOSE_TARGET),
                                          nullptr, nullptr);
    if (moved >= 0) {
        auto* memory = G_MEMORY_OUTPUT_STREAM(sink);
        out->assign(static_cast<const char*>(g_memory_output_stream_get_data(memory)),
                    g_memory_output_stream_get_data_size(memory));
    }
    g_object_unref(sink);
    g_object_unref(body);
    return moved >= 0;
}

}  // namespace

dispatch::StagedTexts& staged_texts() {
    static dispatch::StagedTexts store;
    return store;
}

void answer_stage_request(WebKitURISchemeRequest* request, const char* name) {
    WebKitWebView* view = webkit_uri_scheme_request_get_web_view(request);
    const char* method = webkit_uri_scheme_request_get_http_method(request);
    std::optional<dispatch::StagePart> part = dispatch::stage_part_of(name);
    // A null `part` means the name could not be read as a token or part; testing it here makes the
    // dereferences below valid.
    if (!shows_app_page(view) || !method || std::strcmp(method, "POST") != 0 || !part) {
        finish_empty(request, 400);
        return;
    }
    std::string text;
    if (!read_body(request, &text)) {
        finish_empty(request, 500);
        return;
    }
    // The engine writes a page's string as UTF-8 with lone surrogates as
    // U+FFFD already; anything else posted here is mended the same way.
    if (!is_valid_utf8(text)) text = to_valid_utf8(text);
    staged_texts().put(view, part->token, std::move(text), part->index, part->count);
    // Answered only after the put, so a page that waits for the 204 before calling knows this text
    // has reached the store.
    finish_empty(request, 204);
}

}  // namespace qm::app
