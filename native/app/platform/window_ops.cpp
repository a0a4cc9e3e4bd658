#include "platform/window_ops.h"

#include <gio/gio.h>

#include <regex>

#include "platform/opener.h"
#include "platform/fs_scope.h"
#include "shell/application.h"
#include "web/events.h"

namespace qm::app {

using dispatch::Answer;
using dispatch::Args;
using dispatch::CallContext;
using dispatch::Json;

namespace {

bool is_known_label(const std::string& label) {
    return label == "main" || label == "guide" || label == "dashboard" || label == "book-pdf";
}

bool is_event_name(const std::string& name) {
    static const std::regex pattern("^[a-z][a-z0-9-]{0,63}$");
    return std::regex_match(name, pattern);
}

std::string file_url(const std::string& path) {
    gchar* uri = g_filename_to_uri(path.c_str(), nullptr, nullptr);
    std::string out = uri ? uri : "";
    g_free(uri);
    return out;
}

// Runs `f` on the window named by "label" (the caller's own when absent).
template <class F>
Answer on_window(Application& app, const Args& a, const CallContext& ctx, F f) {
    std::string label = a.optional_text("label").value_or(ctx.window_label);
    // Windows other than "main" act only on themselves.
    if (ctx.window_label != "main" && label != ctx.window_label)
        return Answer::failure("refused: a window may only change itself");
    AppWindow* w = app.windows().find(label);
    if (!w) return Answer::failure("no window labelled " + label);
    f(*w);
    return Answer::success();
}

}  // namespace

void register_window_ops(dispatch::CommandTable& t, Application& app) {
    t.add_sync("plugin:window|open_guide", [&app](const Args& a, const CallContext&) {
        auto target = a.optional_text("target");
        if (AppWindow* w = app.windows().find("guide")) {
            if (target) emit_event(w->view, "guide-goto", *target);
            gtk_window_deiconify(w->window);
            gtk_window_present(w->window);
            return Answer::success(false);
        }
        app.windows().create(config::guide_window_config(target));
        return Answer::success(true);
    });
    t.add_sync("plugin:window|open_dashboard", [&app](const Args&, const CallContext&) {
        if (AppWindow* w = app.windows().find("dashboard")) {
            gtk_window_present(w->window);
            return Answer::success(false);
        }
        app.windows().create(config::dashboard_window_config());
        return Answer::success(true);
    });
    t.add_sync("plugin:window|exists", [&app](const Args& a, const CallContext&) {
        return Answer::success(app.windows().find(a.text("label")) != nullptr);
    });
    t.add_sync("plugin:window|show", [&app](const Args& a, const CallContext& ctx) {
        return on_window(app, a, ctx, [](AppWindow& w) { gtk_widget_show(GTK_WIDGET(w.window)); });
    });
    t.add_sync("plugin:window|set_focus", [&app](const Args& a, const CallContext& ctx) {
        return on_window(app, a, ctx, [](AppWindow& w) { gtk_window_present(w.window); });
    });
    t.add_sync("plugin:window|unminimize", [&app](const Args& a, const CallContext& ctx) {
        return on_window(app, a, ctx, [](AppWindow& w) { gtk_window_deiconify(w.window); });
    });
    t.add_sync("plugin:window|close", [&app](const Args& a, const CallContext& ctx) {
        return on_window(app, a, ctx, [](AppWindow& w) { gtk_window_close(w.window); });
    });
    t.add_sync("plugin:window|destroy", [&app](const Args& a, const CallContext& ctx) {
        return on_window(app, a, ctx, [](AppWindow& w) { gtk_widget_destroy(GTK_WIDGET(w.window)); });
    });
    t.add_sync("plugin:window|set_always_on_top", [&app](const Args& a, const CallContext& ctx) {
        bool on = a.boolean("on");
        return on_window(app, a, ctx, [on](AppWindow& w) { gtk_window_set_keep_above(w.window, on ? TRUE : FALSE); });
    });

    t.add_sync("plugin:window|set_theme", [](const Args& a, const CallContext&) {
        // GTK 3 has one colour scheme per application, so the window theme
        // is the application's: "dark", "light", or null for the desktop's.
        auto theme = a.optional_text("theme");
        if (theme && *theme != "dark" && *theme != "light") a.invalid("theme", "expected \"dark\", \"light\" or null");
        GtkSettings* settings = gtk_settings_get_default();
        if (!theme) {
            gtk_settings_reset_property(settings, "gtk-application-prefer-dark-theme");
        } else {
            g_object_set(settings, "gtk-application-prefer-dark-theme", *theme == "dark" ? TRUE : FALSE, nullptr);
        }
        return Answer::success();
    });

    t.add_sync("plugin:event|emit_to", [&app](const Args& a, const CallContext&) {
        std::string target = a.text("target");
        std::string event = a.text("event");
        if (!is_known_label(target)) a.invalid("target", "not a window of this application");
        if (!is_event_name(event)) a.invalid("event", "event names are lower-case words joined by -");
        const Json* given = a.optional_value("payload");
        Json payload = given ? *given : Json(nullptr);
        if (AppWindow* w = app.windows().find(target)) emit_event(w->view, event, payload);
        return Answer::success();
    });

    t.add_sync("plugin:opener|open_url", [](const Args& a, const CallContext&) {
        return dispatch::answer_from(open_url(a.text("url")));
    });
    t.add_sync("plugin:opener|reveal_item_in_dir", [&app](const Args& a, const CallContext&) {
        platform::FsScope scope = app.fs_scope();
        auto p = platform::scoped_path(scope, a.text("path"), platform::Access::Read);
        if (!p) return Answer::failure(p.error());
        return dispatch::answer_from(reveal_in_file_manager(*p));
    });

    t.add_sync("plugin:deep-link|get_current", [&app](const Args&, const CallContext&) {
        Json urls = Json::array();
        for (const auto& doc : app.launch().documents) urls.push_back(file_url(doc));
        return Answer::success(urls.empty() ? Json(nullptr) : urls);
    });
}

}  // namespace qm::app
