/*
 * Follows a menu choice from its id to what the host receives. The first suite maps ids to event
 * names and details, the second reads the index out of Open Recent ids, and the rest run
 * handle_menu_choice against a fake host. That fake supplies the window, planner and path state
 * and records quits, opened addresses and deliveries, which the tests then compare with exact
 * expected lists.
 */
#include <gtest/gtest.h>

#include "menu/menu_choice.h"
#include "support/case_name.h"

namespace qm::menu {
namespace {

using qm::test::PrintTo;
using Json = nlohmann::json;

struct EventCase {
    const char* id;
    const char* event;
    // Empty when the event carries no detail. Numbers are held as text, so autosave-5 expects "5"
    // and not 5.
    std::optional<std::string> detail;
};
void PrintTo(const EventCase& c, std::ostream* os) { *os << c.id; }

class MenuEventTest : public ::testing::TestWithParam<EventCase> {};

// Several rows do not follow from the id: theme-dark sends "obsidian", autosave-off sends "0",
// nav-index goes to "/archive", and file-tour and help-tour share one event. Deriving these from
// the id's spelling would break them.
TEST_P(MenuEventTest, MapsTheItemToItsEvent) {
    MenuReaction r = reaction_for(GetParam().id);
    // Stops here for another kind of reaction, since event and detail are compared on the
    // understanding that the item maps to an event.
    ASSERT_EQ(r.kind, ReactionKind::Event) << GetParam().id;
    EXPECT_EQ(r.event, GetParam().event);
    EXPECT_EQ(r.detail, GetParam().detail);
}

// Every exception of the event table, and a few items of the plain rule.
INSTANTIATE_TEST_SUITE_P(
    Cases, MenuEventTest,
    ::testing::Values(
        EventCase{"app-settings", "host-open-settings", {}}, EventCase{"file-new", "host-file-new", {}},
        EventCase{"file-export", "host-file-export", {}}, EventCase{"file-story-bible", "host-file-bible", {}},
        EventCase{"file-tour", "host-tour", {}}, EventCase{"help-tour", "host-tour", {}},
        EventCase{"file-history", "host-history", {}}, EventCase{"file-clear-track", "host-clear-track", {}},
        EventCase{"file-clear-all", "host-clear-all", {}}, EventCase{"file-restore-backup", "host-restore-backup", {}},
        EventCase{"tmpl-save", "host-tmpl-save", {}}, EventCase{"demo-glass-key", "host-demo-glass-key", {}},
        EventCase{"autosave-off", "host-autosave-set", "0"}, EventCase{"autosave-5", "host-autosave-set", "5"},
        EventCase{"autosave-10", "host-autosave-set", "10"}, EventCase{"autosave-15", "host-autosave-set", "15"},
        EventCase{"autosave-30", "host-autosave-set", "30"}, EventCase{"autosave-60", "host-autosave-set", "60"},
        EventCase{"backup-10", "host-backup-set", "10"}, EventCase{"backup-20", "host-backup-set", "20"},
        EventCase{"backup-30", "host-backup-set", "30"}, EventCase{"backup-60", "host-backup-set", "60"},
        EventCase{"edit-shortcuts", "host-edit-shortcuts", {}}, EventCase{"titles-upper", "host-titles-upper", {}},
        EventCase{"add-character", "host-add-character", {}}, EventCase{"view-filter", "host-filter-matrix", {}},
        EventCase{"view-arc-band", "host-view-arc-band", {}}, EventCase{"view-compact", "host-view-cycle-height", {}},
        EventCase{"card-full-fanned", "host-view-full-fanned", {}},
        EventCase{"card-mini-stacked", "host-view-mini-stacked", {}},
        EventCase{"card-compact-stacked", "host-view-compact-stacked", {}},
        EventCase{"view-dashboard", "host-open-dashboard", {}}, EventCase{"theme-auto", "host-theme-set", "auto"},
        EventCase{"theme-light", "host-theme-set", "light"}, EventCase{"theme-dark", "host-theme-set", "obsidian"},
        EventCase{"view-zoom-in", "host-zoom", "in"}, EventCase{"view-zoom-out", "host-zoom", "out"},
        EventCase{"view-zoom-reset", "host-zoom", "reset"},
        EventCase{"char-profiles-full", "host-char-profiles-full", {}},
        EventCase{"char-cmm-matrix", "host-cmm-matrix", {}},
        EventCase{"char-cmm-perceptions", "host-cmm-perceptions", {}}, EventCase{"char-cmm-tree", "host-cmm-tree", {}},
        EventCase{"nav-planner", "host-navigate", "/planner"}, EventCase{"nav-dazed", "host-navigate", "/quillmere"},
        EventCase{"nav-clinic", "host-navigate", "/clinic"}, EventCase{"nav-index", "host-navigate", "/archive"},
        EventCase{"nav-favourites", "host-navigate", "/favourites"}, EventCase{"nav-names", "host-navigate", "/names"},
        EventCase{"stem-studio", "host-open-stem-studio", {}},
        EventCase{"report-health", "host-open-reports", "health"},
        EventCase{"report-reader-debt", "host-open-reports", "reader-debt"},
        EventCase{"report-diff", "host-open-reports", "diff"}, EventCase{"nav-guide", "host-open-guide", {}},
        EventCase{"help-whatsnew", "whats-new-open", {}}, EventCase{"help-probe", "host-probe-search", {}},
        EventCase{"lang-en-gb", "host-set-language", "en-GB"}, EventCase{"lang-en-us", "host-set-language", "en-US"}),
    [](const auto& info) { return qm::test::as_test_name(info.param.id); });

struct IndexCase {
    const char* name;
    const char* id;
    // Empty when the id yields no index, which keeps a failed read distinct from index 0.
    std::optional<size_t> index;
};

class RecentIndexTest : public ::testing::TestWithParam<IndexCase> {};

// What follows "recent-open-" must be digits, with one leading plus allowed: "+3" reads as 3 and
// "007" as 7. A minus, a space, a trailing letter or no digits gives nothing, and a number too
// large for the index gives nothing instead of wrapping round to a valid entry.
TEST_P(RecentIndexTest, ReadsOnlyDecimalIndexes) { EXPECT_EQ(recent_index_of(GetParam().id), GetParam().index); }

INSTANTIATE_TEST_SUITE_P(
    Cases, RecentIndexTest,
    ::testing::Values(IndexCase{"zero", "recent-open-0", 0}, IndexCase{"two_digits", "recent-open-11", 11},
                      IndexCase{"plus_sign", "recent-open-+3", 3}, IndexCase{"leading_zeros", "recent-open-007", 7},
                      IndexCase{"no_index", "recent-open-", {}}, IndexCase{"plus_sign_alone", "recent-open-+", {}},
                      IndexCase{"negative", "recent-open--1", {}}, IndexCase{"trailing_letter", "recent-open-1x", {}},
                      IndexCase{"leading_space", "recent-open- 1", {}},
                      IndexCase{"too_large", "recent-open-99999999999999999999999", {}},
                      IndexCase{"other_prefix", "recent-opened-1", {}}),
    qm::test::CaseName());

// The handler's world: the main window, the planner flag, Open Recent's
// paths; it records what the page would receive.
class FakeChoiceHost : public MenuChoiceHost {
public:
    void request_quit() override { ++quits; }
    bool main_view_exists() override { return has_main; }
    bool planner_active() override { return active; }
    // An index past the end is answered with an empty optional, so the handler has to cope with an
    // id that no longer matches an entry. With two paths, indexes 0 and 1 resolve and 2 does not.
    std::optional<std::string> recent_path(size_t index) override {
        if (index >= paths.size()) return std::nullopt;
        return paths[index];
    }
    void open_in_browser(const std::string& url) override { opened.push_back(url); }
    void deliver(const Delivery& d) override { delivered.push_back(d); }

    // Both flags start true, so a test states just the condition it takes away.
    bool has_main = true;
    bool active = true;
    std::vector<std::string> paths;
    int quits = 0;
    std::vector<std::string> opened;
    // Kept in arrival order, because the announcement has to come before the event it announces.
    std::vector<Delivery> delivered;
};

// Without a detail the Json is null, which differs from an empty string when deliveries are
// compared. A const char* argument becomes a Json string.
Delivery ev(const char* name, Json detail = nullptr) { return {Delivery::Kind::Event, name, std::move(detail)}; }
// Goes ahead of the choice's own delivery. The recent-clear rows leave it out, since that choice
// is delivered alone.
const Delivery kAnnounce = ev("host-menu-command");

// The id, active and paths fields are the input; expected and opened are the full outcome. An
// empty expected list means that not even the announcement may be sent.
struct ChoiceCase {
    const char* name;
    std::string id;
    bool active;
    std::vector<std::string> paths;
    std::vector<Delivery> expected;
    std::vector<std::string> opened;
};

class MenuChoiceTest : public ::testing::TestWithParam<ChoiceCase> {};

// Whole lists are compared, so an extra, missing or reordered delivery fails the case. Away from
// the planner, file-new, file-open, add-board and a recent file give the announcement and then a
// move to "/planner" in place of their own event, while nav-clinic keeps its own target.
TEST_P(MenuChoiceTest, DeliversTheAnnouncementThenTheEvent) {
    const ChoiceCase& c = GetParam();
    FakeChoiceHost host;
    host.active = c.active;
    host.paths = c.paths;
    handle_menu_choice(host, c.id);
    EXPECT_EQ(host.delivered, c.expected);
    EXPECT_EQ(host.opened, c.opened);
    // No id in the table is the quit item, so a quit here means a choice took the wrong branch.
    EXPECT_EQ(host.quits, 0);
}

// Once the C++ escapes are resolved, the path holds two quotes, one backslash and spaces. It must
// reach the delivery unchanged, with no added escaping.
const std::string kOddPath = "/home/w/My \"Best\" \\ Novel.qlmr";

// An index that is unreadable or beyond the list sends nothing at all: recent-open-2 with two
// paths leaves both lists empty. A path that is not valid UTF-8, here through the byte 0xFF, still
// produces the announcement and the event. Undo differs in kind, arriving as an UndoScript
// delivery after the announcement.
INSTANTIATE_TEST_SUITE_P(
    Cases, MenuChoiceTest,
    ::testing::Values(
        ChoiceCase{"save", "file-save", true, {}, {kAnnounce, ev("host-file-save")}, {}},
        ChoiceCase{"detail_as_text", "theme-dark", true, {}, {kAnnounce, ev("host-theme-set", "obsidian")}, {}},
        ChoiceCase{"clear_menu_alone", "recent-clear", true, {}, {ev("host-recent-clear")}, {}},
        ChoiceCase{"clear_menu_away_from_planner", "recent-clear", false, {}, {ev("host-recent-clear")}, {}},
        ChoiceCase{
            "new_project_away_from_planner", "file-new", false, {}, {kAnnounce, ev("host-navigate", "/planner")}, {}},
        ChoiceCase{"open_away_from_planner", "file-open", false, {}, {kAnnounce, ev("host-navigate", "/planner")}, {}},
        ChoiceCase{"board_away_from_planner", "add-board", false, {}, {kAnnounce, ev("host-navigate", "/planner")}, {}},
        ChoiceCase{"new_project_on_planner", "file-new", true, {}, {kAnnounce, ev("host-file-new")}, {}},
        ChoiceCase{
            "other_items_away_from_planner", "nav-clinic", false, {}, {kAnnounce, ev("host-navigate", "/clinic")}, {}},
        ChoiceCase{"open_recent_exact_path",
                   "recent-open-1",
                   true,
                   {"/a.qlmr", kOddPath},
                   {kAnnounce, ev("host-open-recent", kOddPath)},
                   {}},
        ChoiceCase{"open_recent_with_plus",
                   "recent-open-+0",
                   true,
                   {"/a.qlmr"},
                   {kAnnounce, ev("host-open-recent", "/a.qlmr")},
                   {}},
        ChoiceCase{"open_recent_away_from_planner",
                   "recent-open-0",
                   false,
                   {"/a.qlmr"},
                   {kAnnounce, ev("host-navigate", "/planner")},
                   {}},
        ChoiceCase{"open_recent_beyond_the_list", "recent-open-2", true, {"/a.qlmr", "/b.qlmr"}, {}, {}},
        ChoiceCase{"open_recent_unreadable_index", "recent-open-x", true, {"/a.qlmr"}, {}, {}},
        ChoiceCase{"open_recent_path_not_text",
                   "recent-open-0",
                   true,
                   {"/bad\xff.qlmr"},
                   {kAnnounce, ev("host-open-recent", "")},
                   {}},
        ChoiceCase{"undo",
                   "edit-undo",
                   true,
                   {},
                   {kAnnounce, Delivery{Delivery::Kind::UndoScript, "host-edit-undo", nullptr}},
                   {}},
        ChoiceCase{"unknown_id", "file-frobnicate", true, {}, {}, {}},
        ChoiceCase{"standard_items_have_no_id", "", true, {}, {}, {}},
        ChoiceCase{"website", "help-website", true, {}, {}, {"https://quillmere.app/"}},
        ChoiceCase{"videos", "help-videos", false, {}, {}, {"https://quillmere.app/videos"}}),
    qm::test::CaseName());

// Quitting must be handled before the check for a main window, or the application could not be
// quit once that window is gone. The usual announcement is left out as well.
TEST(MenuChoice, QuitSetsTheFlagEvenWithoutAMainWindowAndSendsNothing) {
    for (bool has_main : {true, false}) {
        // A fresh host for each pass, so the count of 1 belongs to a single choice.
        FakeChoiceHost host;
        host.has_main = has_main;
        handle_menu_choice(host, "app-quit");
        EXPECT_EQ(host.quits, 1);
        EXPECT_TRUE(host.delivered.empty());
    }
}

TEST(MenuChoice, WithoutAMainWindowEveryOtherChoiceIsIgnored) {
    // The ids cover different routes through the handler: a plain event, the unannounced clear, a
    // recent file, a browser page and the undo script.
    for (const char* id : {"file-save", "recent-clear", "recent-open-0", "help-website", "edit-undo"}) {
        FakeChoiceHost host;
        host.has_main = false;
        // Gives recent-open-0 a path to resolve, so its silence comes from the absent window and
        // not from an empty list.
        host.paths = {"/a.qlmr"};
        handle_menu_choice(host, id);
        EXPECT_TRUE(host.delivered.empty()) << id;
        EXPECT_TRUE(host.opened.empty()) << id;
    }
}

}  // namespace
}  // namespace qm::menu
