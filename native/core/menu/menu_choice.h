#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace qm::menu {

// The product's own web site (not the online service): a setting of the
// menu, opened by the Help menu's two web items.
inline constexpr const char* kProductWebsite = "https://quillmere.app";

inline constexpr const char* kAnnouncementEvent = "host-menu-command";

enum class ReactionKind {
    Event,        // the item's window event
    Undo,         // undo in a focused text field, else the board's undo event
    Quit,         // the quit flag, then close "main"
    OpenWebsite,  // a page of the product's web site, in the browser
    RecentOpen,   // the Open Recent item of `recent_index`
    RecentClear,  // "host-recent-clear" alone
    Unknown,      // ignored
};

// What choosing an item does, before the planner's state is looked at.
struct MenuReaction {
    ReactionKind kind = ReactionKind::Unknown;
    std::string event;                  // Event
    std::optional<std::string> detail;  // Event: its text detail, if any
    std::string site_path;              // OpenWebsite: "/" or "/videos"
    size_t recent_index = 0;            // RecentOpen
};

// The reaction of an item id: "host-" + id unless the item is one of the
// listed exceptions; any id that is not an item of the bar is Unknown.
MenuReaction reaction_for(std::string_view id);

// The index of "recent-open-" + digits (an optional leading "+"); none for
// anything else or a number too large.
std::optional<size_t> recent_index_of(std::string_view id);

// One script evaluated in the main window: a window event with its detail
// (null or a text), or the undo script.
struct Delivery {
    enum class Kind { Event, UndoScript } kind = Kind::Event;
    std::string name;
    nlohmann::json detail;

    bool operator==(const Delivery&) const = default;
};

// Undoes in place when a text field or editable element has the focus,
// and otherwise asks the board to undo.
std::string undo_script();

// What the menu handler needs of the shell.
class MenuChoiceHost {
public:
    virtual ~MenuChoiceHost() = default;
    virtual void request_quit() = 0;
    virtual bool main_view_exists() = 0;
    virtual bool planner_active() = 0;
    // The path of Open Recent item `index`; none beyond the list or when its
    // lock is unusable.
    virtual std::optional<std::string> recent_path(size_t index) = 0;
    virtual void open_in_browser(const std::string& url) = 0;
    // Evaluates in the main web view, fire-and-forget, in call order.
    virtual void deliver(const Delivery& delivery) = 0;
};

// Turns one choice into scripts in the main window: the announcement, then
// the item's event. Every failure ends the handling silently.
void handle_menu_choice(MenuChoiceHost& host, std::string_view id);

}  // namespace qm::menu
