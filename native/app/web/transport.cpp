#include "web/transport.h"

#include <cstring>

#include "config/app_config.h"
#include "config/permissions.h"
#include "dispatch/call_queue.h"
#include "dispatch/command_table.h"

namespace qm::app {

using dispatch::Answer;
using dispatch::Json;

namespace {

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
        std::string text = a.value.dump(-1, ' ', false, Json::error_handler_t::replace);
        JSCValue* v = jsc_value_new_from_json(context, text.c_str());
        webkit_script_message_reply_return_value(reply, v);
        g_object_unref(v);
    }
};

bool from_app_origin(WebKitWebView* view) {
    if (!view) return false;
    const char* uri = webkit_web_view_get_uri(view);
    static const std::string prefix = std::string(config::kAppOrigin) + "/";
    return uri && std::strncmp(uri, prefix.c_str(), prefix.size()) == 0;
}

}  // namespace

IpcBinding::IpcBinding(Transport transport, std::string label, WebKitUserContentManager* manager)
    : m_transport(transport), m_label(std::move(label)), m_manager(manager) {
    webkit_user_content_manager_register_script_message_handler_with_reply(m_manager, "ipc", nullptr);
    m_handler = g_signal_connect(m_manager, "script-message-with-reply-received::ipc", G_CALLBACK(on_message), this);
}

IpcBinding::~IpcBinding() {
    if (m_handler) g_signal_handler_disconnect(m_manager, m_handler);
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
    if (!from_app_origin(m_view)) {
        refuse("refused: calls are taken only from the application's own pages");
        return;
    }
    char* text = jsc_value_to_json(value, 0);
    Json message = Json::parse(text ? text : "null", nullptr, false);
    g_free(text);
    if (!message.is_object() || !message.contains("cmd") || !message["cmd"].is_string()) {
        refuse("refused: a call is {cmd, args}");
        return;
    }
    std::string name = message["cmd"].get<std::string>();
    Json args = message.contains("args") ? std::move(message["args"]) : Json::object();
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
