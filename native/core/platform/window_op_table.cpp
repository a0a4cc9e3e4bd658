/*
 * Registers the window, event, opener and launch-document commands as handlers that pass their
 * work to one shared host. Each handler holds its own shared_ptr copy, so the host lives at least
 * as long as the handlers do. The plain window actions and set_always_on_top go through on_window,
 * which settles whether the caller may touch the window and whether it exists before the host is
 * asked to act. Opening the guide or dashboard reuses a window that is already there and creates
 * one otherwise.
 */
#include "platform/window_op_table.h"

#include <regex>

#include "dispatch/command_table.h"

namespace qm::platform {

using dispatch::Answer;
using dispatch::Args;
using dispatch::CallContext;
using dispatch::Json;

namespace {

bool is_known_label(const std::string& label) {
    return label == "main" || label == "guide" || label == "dashboard" || label == "book-pdf";
}

bool is_event_name(const std::string& name) {
    // regex_match tests the whole name: one letter, then at most 63 more characters, so 64 in all.
    // "guide-goto" passes, while "Guide", "9a" and the empty string fail. Being static, the
    // pattern is compiled once.
    static const std::regex pattern("^[a-z][a-z0-9-]{0,63}$");
    return std::regex_match(name, pattern);
}

// Runs `f` on the window named by "label" (the caller's own when absent).
template <class F>
Answer on_window(WindowOpsHost& host, const Args& a, const CallContext& ctx, F f) {
    std::string label = a.optional_text("label").value_or(ctx.window_label);
    // Windows other than "main" act only on themselves.
    if (ctx.window_label != "main" && label != ctx.window_label)
        return Answer::failure("refused: a window may only change itself");
    // The host ignores a label with no window, so without this check the caller would be told of
    // success when nothing happened. It follows the refusal above, so "guide" naming "dashboard"
    // gets the same answer whether or not that window is open.
    if (!host.window_exists(label)) return Answer::failure("no window labelled " + label);
    f(label);
    return Answer::success();
}

}  // namespace

void register_window_ops(dispatch::CommandTable& t, std::shared_ptr<WindowOpsHost> host, ScopeProvider scope) {
    t.add_sync("plugin:window|open_guide", [host](const Args& a, const CallContext&) {
        auto target = a.optional_text("target");
        if (host->window_exists("guide")) {
            // An open guide learns its target by event; a new one gets it through its window
            // configuration below. The boolean answer tells the caller whether a window was
            // created.
            if (target) host->emit("guide", "guide-goto", *target);
            host->act("guide", WindowAction::Unminimize);
            host->act("guide", WindowAction::Focus);
            return Answer::success(false);
        }
        host->create_window(config::guide_window_config(target));
        return Answer::success(true);
    });
    t.add_sync("plugin:window|open_dashboard", [host](const Args&, const CallContext&) {
        if (host->window_exists("dashboard")) {
            host->act("dashboard", WindowAction::Focus);
            return Answer::success(false);
        }
        host->create_window(config::dashboard_window_config());
        return Answer::success(true);
    });
    t.add_sync("plugin:window|exists", [host](const Args& a, const CallContext&) {
        return Answer::success(host->window_exists(a.text("label")));
    });
    const std::pair<const char*, WindowAction> actions[] = {
        {"plugin:window|show", WindowAction::Show},
        {"plugin:window|set_focus", WindowAction::Focus},
        {"plugin:window|unminimize", WindowAction::Unminimize},
        {"plugin:window|close", WindowAction::Close},
        {"plugin:window|destroy", WindowAction::Destroy},
        {"plugin:window|start_dragging", WindowAction::StartDragging},
    };
    for (const auto& [name, action] : actions) {
        // The action is captured by value because the table is a local array, gone once
        // registration returns. The inner lambda may borrow it by reference, since on_window runs
        // it before returning.
        t.add_sync(name, [host, action](const Args& a, const CallContext& ctx) {
            return on_window(*host, a, ctx, [&](const std::string& label) { host->act(label, action); });
        });
    }
    t.add_sync("plugin:window|set_always_on_top", [host](const Args& a, const CallContext& ctx) {
        bool on = a.boolean("on");
        return on_window(*host, a, ctx, [&](const std::string& label) { host->set_keep_above(label, on); });
    });
    t.add_sync("plugin:window|set_theme", [host](const Args& a, const CallContext&) {
        // One colour scheme per application, so the window theme is the
        // application's: "dark", "light", or null for the desktop's.
        auto theme = a.optional_text("theme");
        // Control must not come back from invalid(): the next line would read any text other than
        // "dark" as light.
        if (theme && *theme != "dark" && *theme != "light") a.invalid("theme", "expected \"dark\", \"light\" or null");
        host->set_dark_theme(theme ? std::optional<bool>(*theme == "dark") : std::nullopt);
        return Answer::success();
    });

    t.add_sync("plugin:event|emit_to", [host](const Args& a, const CallContext&) {
        std::string target = a.text("target");
        std::string event = a.text("event");
        if (!is_known_label(target)) a.invalid("target", "not a window of this application");
        if (!is_event_name(event)) a.invalid("event", "event names are lower-case words joined by -");
        const Json* given = a.optional_value("payload");
        // An absent payload is sent as JSON null, so the host is handed a value either way.
        host->emit(target, event, given ? *given : Json(nullptr));
        return Answer::success();
    });

    t.add_sync("plugin:opener|open_url", [host](const Args& a, const CallContext&) {
        return dispatch::answer_from(host->open_url(a.text("url")));
    });
    t.add_sync("plugin:opener|reveal_item_in_dir", [host, scope](const Args& a, const CallContext&) {
        std::string path = a.text("path");
        // The scope is fetched on each request, so a change after registration takes effect. The
        // host then gets the path that scoped_path returned, not the caller's text.
        auto s = scope();
        if (!s) return Answer::failure(s.error());
        auto p = scoped_path(*s, path, Access::Read);
        if (!p) return Answer::failure(p.error());
        return dispatch::answer_from(host->reveal(*p));
    });

    t.add_sync("plugin:deep-link|get_current", [host](const Args&, const CallContext&) {
        std::vector<std::string> urls = host->launch_document_urls();
        // With no launch documents the answer is null, not an empty array.
        return Answer::success(urls.empty() ? Json(nullptr) : Json(urls));
    });
}

}  // namespace qm::platform
