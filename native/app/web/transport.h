#pragma once

#include <functional>
#include <memory>
#include <string>

#include <webkit2/webkit2.h>

#include "dispatch/command_table_fwd.h"

namespace qm::dispatch {
class CallQueue;
}

namespace qm::app {

// How calls from a page are answered: the application commands first, then
// the platform operations, each allowed per window label. Every window's
// calls go through the one queue, in arrival order.
struct Transport {
    const dispatch::CommandTable* commands = nullptr;
    const dispatch::CommandTable* platform_ops = nullptr;
    dispatch::CallQueue* queue = nullptr;
};

// The "ipc" script-message handler of one web view. It answers
// window.webkit.messageHandlers.ipc.postMessage({cmd, args}) with a promise
// that resolves with the result or rejects with the error text.
class IpcBinding {
public:
    IpcBinding(Transport transport, std::string window_label, WebKitUserContentManager* manager);
    ~IpcBinding();
    IpcBinding(const IpcBinding&) = delete;
    IpcBinding& operator=(const IpcBinding&) = delete;

    // The web view whose page may call; calls from other origins are refused.
    void attach(WebKitWebView* view) { m_view = view; }

private:
    static gboolean on_message(WebKitUserContentManager*, JSCValue* value, WebKitScriptMessageReply* reply,
                               gpointer self);
    void handle(JSCValue* value, WebKitScriptMessageReply* reply);

    Transport m_transport;
    std::string m_label;
    WebKitUserContentManager* m_manager;
    WebKitWebView* m_view = nullptr;
    gulong m_handler = 0;
};

}  // namespace qm::app
