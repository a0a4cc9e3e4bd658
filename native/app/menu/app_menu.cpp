/*
 * Builds the menu bar of the "main" window and connects it both ways with the rest of the program.
 * Outwards, an activated item passes its id through on_item_activate to the global handler and on
 * to the choice host; standard items are handled here directly. Inwards, the command hosts change
 * check marks, recent files, accelerators and planner flags through records in the application
 * state. Those records hold plain widget pointers owned by the bar, so they are filled after the
 * build and emptied when the bar is destroyed. Load the shortcuts first, then build the bar, then
 * register the handler.
 */
#include "menu/app_menu.h"

#include <functional>
#include <map>
#include <string>

#include "appearance/launch_appearance_gtk.h"
#include "menu/menu_bar.h"
#include "menu/menu_choice.h"
#include "menu/menu_commands.h"
#include "platform/menu_key_ops.h"
#include "platform/opener.h"
#include "shell/application.h"
#include "shortcuts/accelerator.h"
#include "shortcuts/shortcuts_commands.h"
#include "web/events.h"

namespace qm::app {

namespace {

using menu::EntryKind;
using menu::MenuEntry;
using menu::MenuGroup;
using menu::StandardItem;

// Keys for data attached to the menu items themselves, so that the signal handlers need nothing
// but the item. The id is an owned string; the other values are integers packed into the pointer.
const char* kIdKey = "qm-menu-id";
const char* kAccelKeyKey = "qm-accel-key";
const char* kAccelModsKey = "qm-accel-mods";
const char* kStandardKey = "qm-standard";

// The one application-wide callback; empty until the setup step registers it.
std::function<void(const std::string&)> g_menu_handler;

// Above zero while the shell itself changes a check mark: the toolkit then
// runs the item's activation too, which must not count as the writer's
// choice.
int g_quiet = 0;

// Raises the counter for the length of a scope and lowers it on every way out. A counter instead
// of a flag lets scopes nest: leaving the inner one goes from 2 to 1, and the outer one stays
// quiet.
struct Quiet {
    Quiet() { ++g_quiet; }
    ~Quiet() { --g_quiet; }
};

// Shared by plain and check items. Choices made before register_menu_handler has run are dropped,
// as are items without an id.
void on_item_activate(GtkMenuItem* item, gpointer) {
    if (g_quiet > 0 || !g_menu_handler) return;
    const char* id = static_cast<const char*>(g_object_get_data(G_OBJECT(item), kIdKey));
    if (!id) return;
    // A copy: the handler may close the window and with it this item.
    std::string chosen = id;
    g_menu_handler(chosen);
}

// Replaces the item's accelerator, or just removes it when no name is given. The current chord is
// remembered on the item because GTK needs the exact key and modifiers to remove it. The group
// must be the one the old chord was added to.
void set_accelerator(GtkWidget* item, GtkAccelGroup* group, const std::optional<std::string>& name) {
    if (!item || !group) return;
    guint old_key = GPOINTER_TO_UINT(g_object_get_data(G_OBJECT(item), kAccelKeyKey));
    if (old_key != 0) {
        auto old_mods = static_cast<GdkModifierType>(
            GPOINTER_TO_UINT(g_object_get_data(G_OBJECT(item), kAccelModsKey)));
        gtk_widget_remove_accelerator(item, group, old_key, old_mods);
        // A key of 0 marks an item without a chord. The old modifiers may stay behind, since they
        // are read only when the key is not 0.
        g_object_set_data(G_OBJECT(item), kAccelKeyKey, nullptr);
    }
    if (!name) return;
    guint key = 0;
    GdkModifierType mods{};
    // A name such as "<Control>s" is split into the key s and the Control mask; a name that cannot
    // be parsed gives key 0.
    gtk_accelerator_parse(name->c_str(), &key, &mods);
    // A chord the toolkit cannot parse leaves the item without one.
    if (key == 0) return;
    gtk_widget_add_accelerator(item, "activate", group, key, mods, GTK_ACCEL_VISIBLE);
    g_object_set_data(G_OBJECT(item), kAccelKeyKey, GUINT_TO_POINTER(key));
    g_object_set_data(G_OBJECT(item), kAccelModsKey, GUINT_TO_POINTER(static_cast<guint>(mods)));
}

GtkWidget* new_item(const std::string& id, const std::string& label, bool enabled) {
    GtkWidget* w = gtk_menu_item_new_with_label(menu::shown_label(label).c_str());
    // The item owns a copy of the id, and g_free releases it with the item, so the caller's string
    // may go away.
    g_object_set_data_full(G_OBJECT(w), kIdKey, g_strdup(id.c_str()), g_free);
    gtk_widget_set_sensitive(w, enabled ? TRUE : FALSE);
    g_signal_connect(w, "activate", G_CALLBACK(on_item_activate), nullptr);
    return w;
}

// ----------------------------------------------------------- standard items

void on_standard_activate(GtkMenuItem* item, gpointer data) {
    auto* app = static_cast<Application*>(data);
    // The enumerator travels as an integer inside the pointer. A value of 0 is stored as a null
    // pointer and reads back as 0, so it survives the trip too.
    auto which = static_cast<StandardItem>(GPOINTER_TO_INT(g_object_get_data(G_OBJECT(item), kStandardKey)));
    AppWindow* main = app->windows().find("main");
    if (!main) return;
    // Editing commands go to the main web view, which applies them to whatever is focused or
    // selected in its page.
    auto edit = [&](const char* command) {
        webkit_web_view_execute_editing_command(main->view, command);
    };
    switch (which) {
    case StandardItem::About:
        gtk_show_about_dialog(main->window, "program-name", config::kProductName, "title", "About Quillmere", nullptr);
        break;
    case StandardItem::Redo: edit(WEBKIT_EDITING_COMMAND_REDO); break;
    case StandardItem::Cut: edit(WEBKIT_EDITING_COMMAND_CUT); break;
    case StandardItem::Copy: edit(WEBKIT_EDITING_COMMAND_COPY); break;
    case StandardItem::Paste: edit(WEBKIT_EDITING_COMMAND_PASTE); break;
    case StandardItem::SelectAll: edit(WEBKIT_EDITING_COMMAND_SELECT_ALL); break;
    case StandardItem::Fullscreen: {
        // The full-screen state is read from the GDK window at the moment of the choice, so a
        // change made by the window manager is taken into account. A window that is not realized
        // counts as not full screen.
        GdkWindow* gdk = gtk_widget_get_window(GTK_WIDGET(main->window));
        bool full = gdk && (gdk_window_get_state(gdk) & GDK_WINDOW_STATE_FULLSCREEN);
        if (full)
            gtk_window_unfullscreen(main->window);
        else
            gtk_window_fullscreen(main->window);
        break;
    }
    case StandardItem::Minimize: gtk_window_iconify(main->window); break;
    case StandardItem::Maximize:
        if (gtk_window_is_maximized(main->window))
            gtk_window_unmaximize(main->window);
        else
            gtk_window_maximize(main->window);
        break;
    }
}

// Standard items get their own handler and no id, so they neither reach g_menu_handler nor appear
// in the group and shortcut records.
GtkWidget* new_standard(Application& app, const MenuEntry& e, GtkAccelGroup* group) {
    std::string title = e.label.empty() ? std::string(menu::standard_title(e.standard)) : e.label;
    GtkWidget* w = gtk_menu_item_new_with_label(title.c_str());
    g_object_set_data(G_OBJECT(w), kStandardKey, GINT_TO_POINTER(static_cast<int>(e.standard)));
    g_signal_connect(w, "activate", G_CALLBACK(on_standard_activate), &app);

    // Cut, Copy, Paste and Select All stay with the focused text field,
    // which handles them itself (and the page sees them); the menu only
    // shows them. The web view has no key of its own for Redo, so that one
    // is the menu's.
    auto show_only = [&](guint key, GdkModifierType mods) {
        // Sets only the chord text drawn beside the title. Nothing is added to the accelerator
        // group, so the key press itself is not caught by the menu.
        GtkWidget* label = gtk_bin_get_child(GTK_BIN(w));
        if (GTK_IS_ACCEL_LABEL(label)) gtk_accel_label_set_accel(GTK_ACCEL_LABEL(label), key, mods);
    };
    switch (e.standard) {
    case StandardItem::Redo:
        gtk_widget_add_accelerator(w, "activate", group, GDK_KEY_z, GdkModifierType(GDK_CONTROL_MASK | GDK_SHIFT_MASK),
                                   GTK_ACCEL_VISIBLE);
        break;
    case StandardItem::Cut: show_only(GDK_KEY_x, GDK_CONTROL_MASK); break;
    case StandardItem::Copy: show_only(GDK_KEY_c, GDK_CONTROL_MASK); break;
    case StandardItem::Paste: show_only(GDK_KEY_v, GDK_CONTROL_MASK); break;
    case StandardItem::SelectAll: show_only(GDK_KEY_a, GDK_CONTROL_MASK); break;
    case StandardItem::Fullscreen:
        // F11 works without any modifier and, unlike the clipboard chords, is a real accelerator
        // of the group.
        gtk_widget_add_accelerator(w, "activate", group, GDK_KEY_F11, GdkModifierType(0), GTK_ACCEL_VISIBLE);
        break;
    default: break;
    }
    return w;
}

// ------------------------------------------------------------------ build

struct Built {
    std::map<MenuGroup, std::vector<MenuItemRef>> groups;
    std::map<std::string, GtkWidget*> rebindable;
    GtkWidget* recent = nullptr;
};

// Turns a list of entries into widgets appended to the shell, in the same order. Submenus recurse
// with the same accelerator group and the same Built, so an item several levels down ends up in
// the same maps as one at the top.
void fill(Application& app, GtkMenuShell* shell, const std::vector<MenuEntry>& entries, GtkAccelGroup* group,
          const shortcuts::ShortcutsConfig& config, Built& built) {
    for (const MenuEntry& e : entries) {
        GtkWidget* w = nullptr;
        switch (e.kind) {
        case EntryKind::Separator: w = gtk_separator_menu_item_new(); break;
        case EntryKind::Standard: w = new_standard(app, e, group); break;
        case EntryKind::Submenu: {
            w = gtk_menu_item_new_with_label(menu::shown_label(e.label).c_str());
            GtkWidget* sub = gtk_menu_new();
            fill(app, GTK_MENU_SHELL(sub), e.entries, group, config, built);
            gtk_menu_item_set_submenu(GTK_MENU_ITEM(w), sub);
            // Remembered because replace_recent later swaps the contents of this submenu while the
            // rest of the bar stays.
            if (e.role == menu::SubmenuRole::OpenRecent) built.recent = sub;
            break;
        }
        case EntryKind::Item: {
            w = new_item(e.id, e.label, e.enabled);
            // The chord comes from the entry together with the loaded configuration, so a writer's
            // own choice is in place from the start.
            auto chord = menu::chord_for(e, config);
            set_accelerator(w, group, chord ? shortcuts::accelerator_name(*chord) : std::nullopt);
            // Only entries that name a shortcut field can be changed later. If two of them shared
            // an id, the later one would take the place of the earlier in the map.
            if (!e.shortcut_field.empty()) built.rebindable[e.id] = w;
            break;
        }
        case EntryKind::Check: {
            w = gtk_check_menu_item_new_with_label(menu::shown_label(e.label).c_str());
            // One of n only by the interface's answer, so drawn as a radio
            // item but behaving as a check item (a group may be all unchecked).
            gtk_check_menu_item_set_draw_as_radio(GTK_CHECK_MENU_ITEM(w), e.radio ? TRUE : FALSE);
            // Set before the activate signal is connected, so giving the first check mark does not
            // report a choice.
            gtk_check_menu_item_set_active(GTK_CHECK_MENU_ITEM(w), e.checked ? TRUE : FALSE);
            g_object_set_data_full(G_OBJECT(w), kIdKey, g_strdup(e.id.c_str()), g_free);
            gtk_widget_set_sensitive(w, e.enabled ? TRUE : FALSE);
            g_signal_connect(w, "activate", G_CALLBACK(on_item_activate), nullptr);
            break;
        }
        }
        // Separators, standard items and submenu titles stay out of the groups, as do entries
        // marked None; state updates do not touch them.
        if ((e.kind == EntryKind::Item || e.kind == EntryKind::Check) && e.group != MenuGroup::None)
            built.groups[e.group].push_back({e.id, w});
        gtk_menu_shell_append(shell, w);
    }
}

// Empties every record that points into the bar, so that nothing reaches a
// widget after it is gone.
void forget_menu(Application& app) {
    ManagedState& s = app.state();
    s.planner_menu.with([](PlannerMenuState& r) {
        r.planner_items.clear();
        r.project_items.clear();
    });
    for (auto* group : {&s.card_view_menu, &s.autosave_menu, &s.backup_menu, &s.theme_menu, &s.lang_menu})
        group->with([](RadioGroupState& r) { r.items.clear(); });
    for (auto* list : {&s.chapter_view_menu.arc_band_items, &s.chapter_view_menu.line_edit_items})
        list->with([](std::vector<MenuItemRef>& items) { items.clear(); });
    s.recent_menu.with([](RecentMenuState& r) { r.submenu = nullptr; });
    s.shortcuts.with([](ShortcutsStateRecord& r) {
        r.items.clear();
        r.accel_group = nullptr;
    });
}

// ------------------------------------------------------------------ hosts

class GtkMenuHost : public menu::MenuHost {
public:
    explicit GtkMenuHost(Application& app) : m_app(app) {}

    menu::PlannerFlags planner_flags() override {
        return m_app.state().planner_menu.with([](PlannerMenuState& r) {
            return menu::PlannerFlags{r.active, r.project_open};
        });
    }
    void set_planner_flags(menu::PlannerFlags f) override {
        m_app.state().planner_menu.with([&](PlannerMenuState& r) {
            r.active = f.active;
            r.project_open = f.project_open;
        });
    }
    // Asks the callback for the state of each item in the group and applies it. An empty optional
    // leaves that property as it is, so a caller can change check marks without touching whether
    // items are enabled. For a theme choice among three items the callback might answer false,
    // true, false; since no toolkit radio group is involved, the old mark must be cleared
    // explicitly.
    void update_group(MenuGroup group, const std::function<menu::ItemState(std::string_view)>& state) override {
        auto apply = [&](std::vector<MenuItemRef>& items) {
            // Covers the whole loop: setting a check mark to a different value fires activate, and
            // without this each change would come back as a choice by the writer.
            Quiet quiet;
            for (const MenuItemRef& item : items) {
                if (!item.widget) continue;
                menu::ItemState s = state(item.id);
                if (s.enabled) gtk_widget_set_sensitive(item.widget, *s.enabled ? TRUE : FALSE);
                if (s.checked && GTK_IS_CHECK_MENU_ITEM(item.widget))
                    gtk_check_menu_item_set_active(GTK_CHECK_MENU_ITEM(item.widget), *s.checked ? TRUE : FALSE);
            }
        };
        ManagedState& s = m_app.state();
        switch (group) {
        case MenuGroup::Planner: s.planner_menu.with([&](PlannerMenuState& r) { apply(r.planner_items); }); break;
        case MenuGroup::Project: s.planner_menu.with([&](PlannerMenuState& r) { apply(r.project_items); }); break;
        case MenuGroup::CardView: s.card_view_menu.with([&](RadioGroupState& r) { apply(r.items); }); break;
        case MenuGroup::Autosave: s.autosave_menu.with([&](RadioGroupState& r) { apply(r.items); }); break;
        case MenuGroup::Backup: s.backup_menu.with([&](RadioGroupState& r) { apply(r.items); }); break;
        case MenuGroup::Theme: s.theme_menu.with([&](RadioGroupState& r) { apply(r.items); }); break;
        case MenuGroup::Lang: s.lang_menu.with([&](RadioGroupState& r) { apply(r.items); }); break;
        // These two records are bare lists, so the lambda can be passed on directly; the others
        // wrap their items in a struct.
        case MenuGroup::ArcBand: s.chapter_view_menu.arc_band_items.with(apply); break;
        case MenuGroup::LineEdit: s.chapter_view_menu.line_edit_items.with(apply); break;
        case MenuGroup::None: break;
        }
    }
    void replace_recent(const std::vector<menu::RecentRow>& rows, std::vector<std::string> paths) override {
        m_app.state().recent_menu.with([&](RecentMenuState& r) {
            // Without a submenu the paths are left alone too, so rows and paths are replaced
            // together or not at all.
            if (!r.submenu) return;
            GList* children = gtk_container_get_children(GTK_CONTAINER(r.submenu));
            for (GList* c = children; c; c = c->next) gtk_widget_destroy(GTK_WIDGET(c->data));
            // The list is a copy made for us and must be freed; the widgets in it belonged to the
            // menu and are already destroyed.
            g_list_free(children);
            for (const menu::RecentRow& row : rows) {
                GtkWidget* w = row.kind == menu::RecentRow::Kind::Separator ? gtk_separator_menu_item_new()
                                                                            : new_item(row.id, row.label, row.enabled);
                gtk_menu_shell_append(GTK_MENU_SHELL(r.submenu), w);
                // New rows start hidden, and the show_all of the build has long run, so each is
                // shown here.
                gtk_widget_show(w);
            }
            // recent_path looks entries up by position in this list, so it has to change together
            // with the rows.
            r.paths = std::move(paths);
        });
    }

private:
    Application& m_app;
};

// Keeps three things apart: store changes the configuration in memory, file_path tells where it
// belongs on disk, and set_accelerators changes the chords on the menu items. None of them calls
// another.
class GtkShortcutsHost : public shortcuts::ShortcutsHost {
public:
    explicit GtkShortcutsHost(Application& app) : m_app(app) {}

    shortcuts::ShortcutsConfig current() override {
        return m_app.state().shortcuts.with([](ShortcutsStateRecord& r) { return r.config; });
    }
    void store(const shortcuts::ShortcutsConfig& config) override {
        m_app.state().shortcuts.with([&](ShortcutsStateRecord& r) { r.config = config; });
    }
    std::filesystem::path file_path() override {
        return m_app.state().shortcuts.with([](ShortcutsStateRecord& r) { return r.file_path; });
    }
    // Ids without a rebindable item are skipped. A setting without an accelerator clears the
    // item's chord. Before the bar is built, and after it is destroyed, the map is empty and
    // nothing happens.
    void set_accelerators(const std::vector<shortcuts::AcceleratorSetting>& settings) override {
        m_app.state().shortcuts.with([&](ShortcutsStateRecord& r) {
            if (r.items.empty()) return;
            for (const auto& s : settings) {
                auto it = r.items.find(s.item_id);
                if (it != r.items.end()) set_accelerator(it->second, r.accel_group, s.accelerator);
            }
        });
    }

private:
    Application& m_app;
};

// Takes the menu's accelerator group off the main window while the page
// holds the keys, and puts it back. The window owns the group, so a held
// group is kept alive by a reference of its own until it is back.
class GtkMenuKeysHost : public platform::MenuKeysHost {
public:
    explicit GtkMenuKeysHost(Application& app) : m_app(app) {}

    void hold_menu_keys(bool held) override {
        AppWindow* main = m_app.windows().find("main");
        if (!main || !main->window) return;
        GtkAccelGroup* group = m_app.state().shortcuts.with([](ShortcutsStateRecord& r) { return r.accel_group; });
        if (!group) return;
        // Whether the group is attached is read from the window instead of a flag of our own.
        // Repeated calls are therefore harmless: hold, hold, release takes one reference and gives
        // one back. The list belongs to GTK and is not freed.
        bool attached = g_slist_find(gtk_accel_groups_from_object(G_OBJECT(main->window)), group) != nullptr;
        if (held && attached) {
            // The reference must come before the removal, because the window gives up its own
            // there. On the way back the order is reversed: the window takes the group first, then
            // ours is dropped.
            g_object_ref(group);
            gtk_window_remove_accel_group(main->window, group);
        } else if (!held && !attached) {
            gtk_window_add_accel_group(main->window, group);
            g_object_unref(group);
        }
    }

private:
    Application& m_app;
};

// Gives handle_menu_choice what it needs to act on an id: the quit request, the recent paths, the
// browser and the main web view.
class GtkChoiceHost : public menu::MenuChoiceHost {
public:
    explicit GtkChoiceHost(Application& app) : m_app(app) {}

    void request_quit() override { m_app.request_quit(); }
    bool main_view_exists() override { return main_view() != nullptr; }
    bool planner_active() override {
        return m_app.state().planner_menu.with([](PlannerMenuState& r) { return r.active; });
    }
    std::optional<std::string> recent_path(size_t index) override {
        return m_app.state().recent_menu.with([&](RecentMenuState& r) -> std::optional<std::string> {
            // An index past the end gives no path; with three paths stored, 0 to 2 are valid and 3
            // is not.
            if (index >= r.paths.size()) return std::nullopt;
            return r.paths[index];
        });
    }
    // The qualified name is needed: inside the class the plain name means this method, which would
    // call itself.
    void open_in_browser(const std::string& url) override { qm::app::open_in_browser(url); }
    void deliver(const menu::Delivery& d) override {
        WebKitWebView* view = main_view();
        if (!view) return;
        // An event is handed to the page by name and detail; any other kind runs the undo script
        // in the page.
        if (d.kind == menu::Delivery::Kind::Event) {
            emit_event(view, d.name, d.detail);
            return;
        }
        std::string script = menu::undo_script();
        // The length is given explicitly, and with no callback the result of the script is not
        // waited for.
        webkit_web_view_evaluate_javascript(view, script.c_str(), static_cast<gssize>(script.size()), nullptr, nullptr,
                                            nullptr, nullptr, nullptr);
    }

private:
    WebKitWebView* main_view() {
        AppWindow* w = m_app.windows().find("main");
        return w ? w->view : nullptr;
    }

    Application& m_app;
};

}  // namespace

// Can run before any window or menu exists, since the hosts keep only the application and look
// everything else up when a command arrives. The shared pointers keep the hosts alive for the
// table.
void register_menu_and_window_commands(dispatch::CommandTable& table, Application& app) {
    menu::register_menu_commands(table, std::make_shared<GtkMenuHost>(app));
    shortcuts::register_shortcuts_commands(table, std::make_shared<GtkShortcutsHost>(app));
    platform::register_menu_key_ops(table, std::make_shared<GtkMenuKeysHost>(app));
    appearance::register_window_commands(table, make_window_host(app));
}

// Has to run before build_menu_bar, which takes its chords from this record. The path is kept with
// the configuration so that the shortcut commands can ask for it later.
void load_shortcuts(Application& app) {
    std::filesystem::path path = app.config_dir() / shortcuts::kShortcutsFileName;
    shortcuts::ShortcutsConfig config = shortcuts::load_shortcuts(path);
    app.state().shortcuts.with([&](ShortcutsStateRecord& r) {
        r.config = config;
        r.file_path = path;
    });
}

Status build_menu_bar(Application& app) {
    AppWindow* main = app.windows().find("main");
    // The bar needs the content box of the main window; without it an error is returned before
    // anything is created.
    if (!main || !main->content) return make_error("the main window is not there to carry the menu");
    shortcuts::ShortcutsConfig config = app.state().shortcuts.with([](ShortcutsStateRecord& r) { return r.config; });

    GtkAccelGroup* group = gtk_accel_group_new();
    GtkWidget* bar = gtk_menu_bar_new();
    Built built;
    fill(app, GTK_MENU_SHELL(bar), menu::menu_bar(), group, config, built);

    ManagedState& s = app.state();
    // The bar starts with no recent paths; replace_recent fills in both rows and paths later.
    s.recent_menu.with([&](RecentMenuState& r) {
        r.submenu = built.recent;
        r.paths.clear();
    });
    s.planner_menu.with([&](PlannerMenuState& r) {
        // A group without entries gives an empty list here, because the map creates the missing
        // value on access.
        r.planner_items = built.groups[MenuGroup::Planner];
        r.project_items = built.groups[MenuGroup::Project];
    });
    s.card_view_menu.with([&](RadioGroupState& r) { r.items = built.groups[MenuGroup::CardView]; });
    s.chapter_view_menu.arc_band_items.with([&](std::vector<MenuItemRef>& r) { r = built.groups[MenuGroup::ArcBand]; });
    s.chapter_view_menu.line_edit_items.with(
        [&](std::vector<MenuItemRef>& r) { r = built.groups[MenuGroup::LineEdit]; });
    s.autosave_menu.with([&](RadioGroupState& r) { r.items = built.groups[MenuGroup::Autosave]; });
    s.theme_menu.with([&](RadioGroupState& r) { r.items = built.groups[MenuGroup::Theme]; });
    s.lang_menu.with([&](RadioGroupState& r) { r.items = built.groups[MenuGroup::Lang]; });
    s.backup_menu.with([&](RadioGroupState& r) { r.items = built.groups[MenuGroup::Backup]; });
    s.shortcuts.with([&](ShortcutsStateRecord& r) {
        r.items = built.rebindable;
        r.accel_group = group;
    });

    // Ties the records to the life of the bar: whichever way it is destroyed, they are emptied.
    // The plus sign turns the lambda into a plain function pointer, which G_CALLBACK needs.
    g_signal_connect(bar, "destroy",
                     G_CALLBACK(+[](GtkWidget*, gpointer data) { forget_menu(*static_cast<Application*>(data)); }),
                     &app);
    gtk_box_pack_start(main->content, bar, FALSE, FALSE, 0);
    // Packing puts the bar after the children already in the box; position 0 moves it above them.
    gtk_box_reorder_child(main->content, bar, 0);
    gtk_window_add_accel_group(main->window, group);
    g_object_unref(group);  // the window holds it now
    gtk_widget_show_all(bar);
    return {};
}

// The handler shares ownership of the host, so the host lives as long as the handler is set. A
// second call would replace the first handler.
void register_menu_handler(Application& app) {
    auto host = std::make_shared<GtkChoiceHost>(app);
    g_menu_handler = [host](const std::string& id) {
        menu::handle_menu_choice(*host, id);
    };
}

}  // namespace qm::app
