/*
 * Maps the id of a chosen menu item to a reaction, then carries that reaction out through the
 * host. handle_menu_choice first calls reaction_for, which decides from the id and the fixed
 * tables without asking the host. It then checks whether the main view exists and the planner is
 * active, and these decide what is delivered, if anything. No state is kept between choices:
 * recent paths stay with the host and are looked up by index.
 */
#include "menu/menu_choice.h"

#include <array>
#include <limits>
#include <utility>

#include "base/utf8.h"
#include "menu/menu_bar.h"

namespace qm::menu {

namespace {

// A row is matched on its whole id. Event and detail need not resemble the id: "theme-dark" sends
// "obsidian", and "file-tour" and "help-tour" share one event.
struct Exception {
    std::string_view id;
    std::string_view event;
    const char* detail;  // nullptr: none
};

// Every item whose event is not "host-" followed by its id.
const Exception kExceptions[] = {
    {"app-settings", "host-open-settings", nullptr},
    {"file-story-bible", "host-file-bible", nullptr},
    {"file-tour", "host-tour", nullptr},
    {"help-tour", "host-tour", nullptr},
    {"file-history", "host-history", nullptr},
    {"file-clear-track", "host-clear-track", nullptr},
    {"file-clear-all", "host-clear-all", nullptr},
    {"file-restore-backup", "host-restore-backup", nullptr},
    {"autosave-off", "host-autosave-set", "0"},
    {"autosave-5", "host-autosave-set", "5"},
    {"autosave-10", "host-autosave-set", "10"},
    {"autosave-15", "host-autosave-set", "15"},
    {"autosave-30", "host-autosave-set", "30"},
    {"autosave-60", "host-autosave-set", "60"},
    {"backup-10", "host-backup-set", "10"},
    {"backup-20", "host-backup-set", "20"},
    {"backup-30", "host-backup-set", "30"},
    {"backup-60", "host-backup-set", "60"},
    {"view-filter", "host-filter-matrix", nullptr},
    {"view-compact", "host-view-cycle-height", nullptr},
    {"view-dashboard", "host-open-dashboard", nullptr},
    {"theme-auto", "host-theme-set", "auto"},
    {"theme-light", "host-theme-set", "light"},
    {"theme-dark", "host-theme-set", "obsidian"},
    {"view-zoom-in", "host-zoom", "in"},
    {"view-zoom-out", "host-zoom", "out"},
    {"view-zoom-reset", "host-zoom", "reset"},
    {"char-cmm-matrix", "host-cmm-matrix", nullptr},
    {"char-cmm-perceptions", "host-cmm-perceptions", nullptr},
    {"char-cmm-tree", "host-cmm-tree", nullptr},
    {"nav-planner", "host-navigate", "/planner"},
    {"nav-dazed", "host-navigate", "/quillmere"},
    {"nav-clinic", "host-navigate", "/clinic"},
    {"nav-index", "host-navigate", "/archive"},
    {"nav-favourites", "host-navigate", "/favourites"},
    {"nav-names", "host-navigate", "/names"},
    {"stem-studio", "host-open-stem-studio", nullptr},
    {"nav-guide", "host-open-guide", nullptr},
    {"help-whatsnew", "whats-new-open", nullptr},
    {"help-probe", "host-probe-search", nullptr},
    {"lang-en-gb", "host-set-language", "en-GB"},
    {"lang-en-us", "host-set-language", "en-US"},
};

MenuReaction event(std::string name, std::optional<std::string> detail = std::nullopt) {
    MenuReaction r;
    r.kind = ReactionKind::Event;
    r.event = std::move(name);
    r.detail = std::move(detail);
    return r;
}

// A missing detail becomes JSON null rather than "", so the receiver can tell no detail from an
// empty text.
Delivery as_delivery(const MenuReaction& r) {
    return Delivery{Delivery::Kind::Event, r.event, r.detail ? nlohmann::json(*r.detail) : nlohmann::json(nullptr)};
}

const Delivery kAnnouncement{Delivery::Kind::Event, kAnnouncementEvent, nullptr};
// Carries the same event and detail as the "nav-planner" row of kExceptions; if the planner's
// route changes, both must change.
const Delivery kBackToPlanner{Delivery::Kind::Event, "host-navigate", "/planner"};

}  // namespace

// Reads back the ids that recent_rows builds, so the prefix here must match the one there.
// "recent-open-3" gives 3 and "recent-open-007" gives 7, while "recent-open-" and "recent-open-+"
// give none. The index is not checked against the list here; recent_path does that.
std::optional<size_t> recent_index_of(std::string_view id) {
    constexpr std::string_view prefix = "recent-open-";
    if (!id.starts_with(prefix)) return std::nullopt;
    std::string_view digits = id.substr(prefix.size());
    // One plus sign is dropped; a second one then fails the digit test below.
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    if (digits.empty()) return std::nullopt;
    size_t n = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        size_t d = static_cast<size_t>(c - '0');
        // Tested before multiplying, because size_t wraps silently. With a limit of 255, n = 25
        // and d = 5 would pass (250 / 10 = 25), but d = 6 would be refused (249 / 10 = 24).
        if (n > (std::numeric_limits<size_t>::max() - d) / 10) return std::nullopt;
        n = n * 10 + d;
    }
    return n;
}

MenuReaction reaction_for(std::string_view id) {
    MenuReaction r;
    // These first branches answer without consulting the bar, since the recent rows are rebuilt at
    // run time. A malformed recent id falls through to the find_item test.
    if (auto index = recent_index_of(id)) {
        r.kind = ReactionKind::RecentOpen;
        r.recent_index = *index;
        return r;
    }
    if (id == "recent-clear") {
        r.kind = ReactionKind::RecentClear;
        r.event = "host-recent-clear";
        return r;
    }
    if (id == "app-quit") {
        r.kind = ReactionKind::Quit;
        return r;
    }
    if (id == "help-website" || id == "help-videos") {
        r.kind = ReactionKind::OpenWebsite;
        r.site_path = id == "help-website" ? "/" : "/videos";
        return r;
    }
    if (id == "edit-undo") {
        r.kind = ReactionKind::Undo;
        r.event = "host-edit-undo";
        return r;
    }
    // Stops ids the bar does not hold before the rules below, which would otherwise turn any text
    // into a "host-" event.
    if (!find_item(id)) return r;
    // Exceptions go before the general rules so that a listed id never gets its default name. The
    // detail is tested for null first, as building a std::string from a null pointer is undefined.
    for (const auto& e : kExceptions)
        if (e.id == id)
            return event(std::string(e.event), e.detail ? std::optional<std::string>(e.detail) : std::nullopt);
    if (id.starts_with("card-")) return event("host-view-" + std::string(id.substr(5)));
    if (id.starts_with("report-")) return event("host-open-reports", std::string(id.substr(7)));
    return event("host-" + std::string(id));
}

// The function wrapper keeps `e` out of the page's globals. The event name is written out in the
// script, so the one set in reaction_for does not reach it.
std::string undo_script() {
    return "(function(){var e=document.activeElement;"
           "if(e&&(e.isContentEditable||e.tagName==='INPUT'||e.tagName==='TEXTAREA')){document.execCommand('undo');}"
           "else{window.dispatchEvent(new CustomEvent('host-edit-undo'));}})();";
}

void handle_menu_choice(MenuChoiceHost& host, std::string_view id) {
    MenuReaction r = reaction_for(id);
    // Quit comes before the view test so that it still works when the main view is gone.
    if (r.kind == ReactionKind::Quit) {
        host.request_quit();
        return;
    }
    if (!host.main_view_exists()) return;
    const bool active = host.planner_active();

    switch (r.kind) {
    case ReactionKind::RecentClear: host.deliver(as_delivery(r)); return;
    case ReactionKind::OpenWebsite: host.open_in_browser(std::string(kProductWebsite) + r.site_path); return;
    case ReactionKind::RecentOpen: {
        // Looked up before anything is delivered: an index with no path ends here without even the
        // announcement.
        auto path = host.recent_path(r.recent_index);
        if (!path) return;
        host.deliver(kAnnouncement);
        // Away from the planner the chosen path is dropped, not queued; the user lands on the
        // planner and must choose again.
        if (!active) {
            host.deliver(kBackToPlanner);
            return;
        }
        // A path that is not text cannot travel as JSON; the page then gets
        // an empty path rather than a mangled one.
        nlohmann::json detail = is_valid_utf8(*path) ? nlohmann::json(*path) : nlohmann::json("");
        host.deliver(Delivery{Delivery::Kind::Event, "host-open-recent", std::move(detail)});
        return;
    }
    case ReactionKind::Undo:
        host.deliver(kAnnouncement);
        host.deliver(Delivery{Delivery::Kind::UndoScript, r.event, nullptr});
        return;
    case ReactionKind::Event:
        // For example, "file-new" away from the planner sends the announcement and then
        // "host-navigate" with "/planner"; "host-file-new" is not sent.
        host.deliver(kAnnouncement);
        // Away from the planner these lead back to it and do nothing more.
        if (!active && (id == "file-new" || id == "file-open" || id == "add-board"))
            host.deliver(kBackToPlanner);
        else
            host.deliver(as_delivery(r));
        return;
    case ReactionKind::Quit:
    case ReactionKind::Unknown: return;
    }
}

}  // namespace qm::menu
