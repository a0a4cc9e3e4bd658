#include "web/transport.h"

#include <optional>
#include <string>

#include "base/utf8.h"
#include "config/permissions.h"
#include "dispatch/call_queue.h"
#include "dispatch/command_table.h"
#include "shell/gobject_ptr.h"
#include "web/app_origin.h"
#include "web/staged_store.h"

namespace qm::app {

using dispatch::Answer;
using dispatch::Json;

namespace {

// A file's text is most of what crosses here, in both directions: a string
// goes over as a string, never escaped into JSON text to be parsed again on
// the other side. Invalid UTF-8 reads as U+FFFD, as the JSON way did.
JSCValue* string_value(JSCContext* context, const std::string& text) {
    std::string fixed;
    const std::string* utf8 = &text;
    if (!is_valid_utf8(text)) {
        fixed = to_valid_utf8(text);
        utf8 = &fixed;
    }
    GBytes* bytes = g_bytes_new_static(utf8->data(), utf8->size());
    JSCValue* v = jsc_value_new_string_from_bytes(context, bytes);
    g_bytes_unref(bytes);
    return v;
}

JSCValue* json_value(JSCContext* context, const Json& value) {
    std::string text = value.dump(-1, ' ', false, Json::error_handler_t::replace);
    return jsc_value_new_from_json(context, text.c_str());
}

std::string utf8_of(JSCValue* string) {
    GBytes* bytes = jsc_value_to_string_as_bytes(string);
    gsize size = 0;
    const char* data = bytes ? static_cast<const char*>(g_bytes_get_data(bytes, &size)) : nullptr;
    std::string out(data ? data : "", size);
    if (bytes) g_bytes_unref(bytes);
    return out;
}

size_t length_of(JSCValue* string) {
    auto length = GPtr<JSCValue>::adopt(jsc_value_object_get_property(string, "length"));
    return static_cast<size_t>(jsc_value_to_double(length.get()));
}

// The engine's UTF-8 of a string ends at a lone surrogate, dropping the rest
// of the text without a word. Counting the units of what came out tells; the
// string is then taken with U+FFFD in place of each lone surrogate. Nothing
// when even that comes out short.
std::optional<std::string> text_of(JSCValue* string) {
    std::string out = utf8_of(string);
    if (utf16_length(out) == length_of(string)) return out;
    auto fixed = GPtr<JSCValue>::adopt(jsc_value_object_invoke_method(string, "toWellFormed", G_TYPE_NONE));
    if (!fixed || !jsc_value_is_string(fixed.get())) return std::nullopt;
    out = utf8_of(fixed.get());
    if (utf16_length(out) != length_of(fixed.get())) return std::nullopt;
    return out;
}

// A value of the page as JSON; a discarded value for what JSON cannot hold.
Json json_of(JSCValue* value) {
    if (jsc_value_is_string(value)) {
        std::optional<std::string> text = text_of(value);
        return text ? Json(std::move(*text)) : Json(Json::value_t::discarded);
    }
    char* text = jsc_value_to_json(value, 0);
    Json out = text ? Json::parse(text, nullptr, false) : Json(Json::value_t::discarded);
    g_free(text);
    return out;
}

// Only an object can be a function; asking about null makes the engine raise
// and discard a TypeError, which costs most of a millisecond per member.
bool is_function(JSCValue* value) { return jsc_value_is_object(value) && jsc_value_is_function(value); }

// A member {"$staged": token} stands for the long text the page posted
// under that token just before the call; nothing when it is not one.
std::optional<Json> staged_member(JSCValue* member, WebKitWebView* view) {
    if (!jsc_value_is_object(member) || jsc_value_is_array(member) || !jsc_value_object_has_property(member, "$staged"))
        return std::nullopt;
    auto token = GPtr<JSCValue>::adopt(jsc_value_object_get_property(member, "$staged"));
    std::optional<std::string> name = jsc_value_is_string(token.get()) ? text_of(token.get()) : std::nullopt;
    std::optional<std::string> text = name ? staged_texts().take(view, *name) : std::nullopt;
    return text ? Json(std::move(*text)) : Json(Json::value_t::discarded);
}

// The arguments of a call, member by member, so that each string member
// crosses as a string. Members JSON leaves out (undefined, functions) are
// left out here too.
Json args_of(JSCValue* args, WebKitWebView* view, bool* staged_gone) {
    if (!jsc_value_is_object(args) || jsc_value_is_array(args)) return json_of(args);
    Json out = Json::object();
    gchar** names = jsc_value_object_enumerate_properties(args);
    for (gchar** name = names; name && *name; ++name) {
        auto member = GPtr<JSCValue>::adopt(jsc_value_object_get_property(args, *name));
        if (jsc_value_is_undefined(member.get()) || is_function(member.get())) continue;
        std::optional<Json> staged = staged_member(member.get(), view);
        Json v = staged ? std::move(*staged) : json_of(member.get());
        if (staged && v.is_discarded()) *staged_gone = true;
        if (v.is_discarded()) {
            out = std::move(v);
            break;
        }
        out[*name] = std::move(v);
    }
    g_strfreev(names);
    return out;
}

// Holds what an answer needs after the handler has returned.
struct PendingReply {
    WebKitScriptMessageReply* reply;
    JSCContext* context;

    PendingReply(WebKitScriptMessageReply* r, JSCContext* c)
        : reply(webkit_script_message_reply_ref(r)), context(JSC_CONTEXT(g_object_ref(c))) {}
    ~PendingReply() {
        webkit_script_message_reply_unref(reply);
        g_object_unref(context);
    }

    void send(const Answer& a) {
        if (!a.ok) {
            webkit_script_message_reply_return_error_message(reply, a.error.c_str());
            return;
        }
        JSCValue* v = a.value.is_string() ? string_value(context, a.value.get_ref<const std::string&>())
                                          : json_value(context, a.value);
        webkit_script_message_reply_return_value(reply, v);
        g_object_unref(v);
    }
};

}  // namespace

IpcBinding::IpcBinding(Transport transport, std::string label, WebKitUserContentManager* manager)
    : m_transport(transport), m_label(std::move(label)), m_manager(manager) {
    webkit_user_content_manager_register_script_message_handler_with_reply(m_manager, "ipc", nullptr);
    m_handler = g_signal_connect(m_manager, "script-message-with-reply-received::ipc", G_CALLBACK(on_message), this);
}

IpcBinding::~IpcBinding() {
    if (m_handler) g_signal_handler_disconnect(m_manager, m_handler);
    staged_texts().forget(m_view);
}

gboolean IpcBinding::on_message(WebKitUserContentManager*, JSCValue* value, WebKitScriptMessageReply* reply,
                                gpointer self) {
    static_cast<IpcBinding*>(self)->handle(value, reply);
    return TRUE;
}

void IpcBinding::handle(JSCValue* value, WebKitScriptMessageReply* raw_reply) {
    auto reply = std::make_shared<PendingReply>(raw_reply, jsc_value_get_context(value));
    // Refusals, too, wait their turn: replies leave in the order calls came.
    auto refuse = [this, reply](std::string text) {
        m_transport.queue->submit(
            [reply, text = std::move(text)](const dispatch::WorkRunner&) { reply->send(Answer::failure(text)); });
    };
    if (!shows_app_page(m_view)) {
        refuse("refused: calls are taken only from the application's own pages");
        return;
    }
    if (!jsc_value_is_object(value) || jsc_value_is_array(value) || !jsc_value_object_has_property(value, "cmd")) {
        refuse("refused: a call is {cmd, args}");
        return;
    }
    auto cmd = GPtr<JSCValue>::adopt(jsc_value_object_get_property(value, "cmd"));
    Json name_json = jsc_value_is_string(cmd.get()) ? json_of(cmd.get()) : Json();
    Json args = Json::object();
    bool staged_gone = false;
    if (jsc_value_object_has_property(value, "args")) {
        auto given = GPtr<JSCValue>::adopt(jsc_value_object_get_property(value, "args"));
        if (!jsc_value_is_undefined(given.get())) args = args_of(given.get(), m_view, &staged_gone);
    }
    if (staged_gone) {
        refuse("refused: the text posted for this call is not here");
        return;
    }
    if (!name_json.is_string() || args.is_discarded()) {
        refuse("refused: a call is {cmd, args}");
        return;
    }
    std::string name = name_json.get<std::string>();
    if (!config::window_may_call(m_label, name)) {
        refuse(std::string(config::refused_call_text()));
        return;
    }
    m_transport.queue->submit([transport = m_transport, ctx = dispatch::CallContext{m_label}, name = std::move(name),
                               args = std::move(args), reply](const dispatch::WorkRunner& run_work) {
        auto send = [reply](Answer a) {
            reply->send(a);
        };
        for (const auto* table : {transport.commands, transport.platform_ops}) {
            if (table && table->dispatch(name, args, ctx, send, run_work) == dispatch::Dispatched::Handled) return;
        }
        reply->send(Answer::failure(dispatch::unknown_command_text(name)));
    });
}

}  // namespace qm::app
