/*
 * Runs the menu commands by name through a CommandTable and checks what they leave in an in-memory
 * menu. A Fixture copies the built menu records into a FakeMenuHost and registers the commands
 * against it; call() then runs one with JSON arguments. The commands reach the menu through the
 * MenuHost overrides, which write flags, items, recent and paths, and the tests read those fields
 * directly. State carries over between calls on one Fixture, so several tests send a sequence of
 * commands. The argument suites send malformed input and check that the earlier state stands.
 */
#include <gtest/gtest.h>

#include <map>

#include "menu/menu_commands.h"
#include "support/call.h"
#include "support/case_name.h"

namespace qm::menu {
namespace {

using dispatch::Json;
using qm::test::PrintTo;

// The menu records as the build leaves them, with each item's state by id.
class FakeMenuHost : public MenuHost {
public:
    struct Item {
        bool enabled;
        bool checked;
    };

    // Starts from the records the menu is built from, so the tests see its real starting marks,
    // such as autosave-10 and theme-auto. Group order is the order items_in returns.
    FakeMenuHost() {
        for (MenuGroup g :
             {MenuGroup::Planner, MenuGroup::Project, MenuGroup::CardView, MenuGroup::Autosave, MenuGroup::Backup,
              MenuGroup::Theme, MenuGroup::Lang, MenuGroup::ArcBand, MenuGroup::LineEdit})
            for (const MenuEntry* e : items_in(g)) {
                groups[g].push_back(e->id);
                items[e->id] = {e->enabled, e->checked};
            }
        recent = recent_rows({});
    }

    PlannerFlags planner_flags() override { return flags; }
    void set_planner_flags(PlannerFlags f) override { flags = f; }
    // Asks the callback about each id of the one group and applies just the fields it filled in.
    // An ItemState with checked set and enabled unset therefore moves the mark and keeps the
    // item's enabled bit. Other groups are not visited, which LeavesTheOtherGroupsAlone relies on.
    void update_group(MenuGroup group, const std::function<ItemState(std::string_view)>& state) override {
        for (const auto& id : groups[group]) {
            ItemState s = state(id);
            if (s.enabled) items[id].enabled = *s.enabled;
            if (s.checked) items[id].checked = *s.checked;
        }
    }
    void replace_recent(const std::vector<RecentRow>& rows, std::vector<std::string> p) override {
        // Returns before either member is written, so the rows and the paths behind them stay a
        // matching pair.
        if (!has_submenu) return;
        recent = rows;
        paths = std::move(p);
    }

    size_t count(MenuGroup g, bool Item::*field) {
        size_t n = 0;
        for (const auto& id : groups[g]) n += items[id].*field ? 1 : 0;
        return n;
    }
    std::vector<std::string> checked_in(MenuGroup g) {
        std::vector<std::string> out;
        for (const auto& id : groups[g])
            if (items[id].checked) out.push_back(id);
        return out;
    }

    PlannerFlags flags;
    std::map<MenuGroup, std::vector<std::string>> groups;
    std::map<std::string, Item> items;
    bool has_submenu = true;
    std::vector<RecentRow> recent;
    std::vector<std::string> paths;
};

struct Fixture {
    std::shared_ptr<FakeMenuHost> host = std::make_shared<FakeMenuHost>();
    dispatch::CommandTable table;
    Fixture() { register_menu_commands(table, host); }
    dispatch::Answer call(const std::string& name, const Json& args) {
        auto a = test::call(table, name, args);
        // A gtest ASSERT cannot be used in a function that returns a value, so an unknown command
        // is recorded as a test failure here and then turned into a failed Answer. That keeps the
        // caller from reading an empty optional.
        EXPECT_TRUE(a.has_value()) << name;
        return a.value_or(dispatch::Answer::failure("not registered"));
    }
};

// ------------------------------------------------------ planner and project

struct Step {
    const char* command;
    bool value;
};

struct PlannerCase {
    const char* name;
    std::vector<Step> steps;
    size_t planner_enabled;
    size_t project_enabled;
    bool project_open;
};

class PlannerMenuTest : public ::testing::TestWithParam<PlannerCase> {};

TEST_P(PlannerMenuTest, EnablesTheTwoListsFromBothFlags) {
    const PlannerCase& c = GetParam();
    Fixture f;
    for (const Step& s : c.steps) {
        // The argument key depends on the command: `active` for the planner command, `open` for
        // the other. The std::string makes == compare text rather than two pointers.
        const char* key = std::string(s.command) == "set_planner_menu_active" ? "active" : "open";
        auto a = f.call(s.command, {{key, s.value}});
        ASSERT_TRUE(a.ok) << a.error;
        EXPECT_TRUE(a.value.is_null());
    }
    EXPECT_EQ(f.host->count(MenuGroup::Planner, &FakeMenuHost::Item::enabled), c.planner_enabled);
    EXPECT_EQ(f.host->count(MenuGroup::Project, &FakeMenuHost::Item::enabled), c.project_enabled);
    EXPECT_EQ(f.host->flags.project_open, c.project_open);
}

// The planner list follows the planner flag alone, while the project list needs both flags.
// Opening a project first enables 0 and 0 items; activating the planner then gives 15 and 75.
// Taking the planner away returns both counts to 0 but keeps project_open true. The counts come
// from the menu records, so a change to either group may need new numbers here.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlannerMenuTest,
    ::testing::Values(
        PlannerCase{"as_built", {}, 0, 0, false},
        PlannerCase{"project_open_without_planner", {{"set_project_menu_open", true}}, 0, 0, true},
        PlannerCase{"planner_then_enables_both",
                    {{"set_project_menu_open", true}, {"set_planner_menu_active", true}},
                    15,
                    75,
                    true},
        PlannerCase{"welcome_screen", {{"set_planner_menu_active", true}}, 15, 0, false},
        PlannerCase{
            "planner_away_keeps_the_project_flag",
            {{"set_planner_menu_active", true}, {"set_project_menu_open", true}, {"set_planner_menu_active", false}},
            0,
            0,
            true},
        PlannerCase{
            "project_closed",
            {{"set_planner_menu_active", true}, {"set_project_menu_open", true}, {"set_project_menu_open", false}},
            15,
            0,
            false}),
    qm::test::CaseName());

// ------------------------------------------------------------- radio groups

struct RadioCase {
    const char* name;
    const char* command;
    const char* active;
    MenuGroup group;
    std::vector<std::string> checked;
};

class RadioMenuTest : public ::testing::TestWithParam<RadioCase> {};

TEST_P(RadioMenuTest, ChecksExactlyTheNamedItem) {
    const RadioCase& c = GetParam();
    Fixture f;
    ASSERT_TRUE(f.call(c.command, {{"active", c.active}}).ok);
    EXPECT_EQ(f.host->checked_in(c.group), c.checked);
}

// The id is matched exactly and within the command's own group. `autosave-7` and `Autosave-5`
// match no item, so the built mark on autosave-10 goes and none replaces it, yet the command still
// answers ok. `theme-dark` is a real id, but sent to set_lang_menu it leaves no language checked.
INSTANTIATE_TEST_SUITE_P(
    Cases, RadioMenuTest,
    ::testing::Values(
        RadioCase{"autosave", "set_autosave_menu", "autosave-5", MenuGroup::Autosave, {"autosave-5"}},
        RadioCase{"autosave_interval_not_offered", "set_autosave_menu", "autosave-7", MenuGroup::Autosave, {}},
        RadioCase{"case_counts", "set_autosave_menu", "Autosave-5", MenuGroup::Autosave, {}},
        RadioCase{"backup", "set_backup_menu", "backup-60", MenuGroup::Backup, {"backup-60"}},
        RadioCase{"card_view", "set_card_view", "card-mini-fanned", MenuGroup::CardView, {"card-mini-fanned"}},
        RadioCase{"theme", "set_theme_menu", "theme-dark", MenuGroup::Theme, {"theme-dark"}},
        RadioCase{"lang", "set_lang_menu", "lang-en-us", MenuGroup::Lang, {"lang-en-us"}},
        RadioCase{"another_groups_id", "set_lang_menu", "theme-dark", MenuGroup::Lang, {}}),
    qm::test::CaseName());

TEST(RadioMenu, LeavesTheOtherGroupsAlone) {
    Fixture f;
    ASSERT_TRUE(f.call("set_theme_menu", {{"active", "theme-light"}}).ok);
    EXPECT_EQ(f.host->checked_in(MenuGroup::Autosave), std::vector<std::string>{"autosave-10"});
    EXPECT_EQ(f.host->checked_in(MenuGroup::CardView), std::vector<std::string>{"card-full-stacked"});
}

// ------------------------------------------------------------ chapter view

TEST(ChapterViewMenu, SetsCheckAndEnabledOfTheirOwnItems) {
    Fixture f;
    // The two values are opposite here and reversed in the last call, so mixing up `on` and
    // `enabled` would show. Spell ids exactly: the map's operator[] adds a missing one with both
    // bits false.
    ASSERT_TRUE(f.call("set_line_edit_menu", {{"on", false}, {"enabled", true}}).ok);
    EXPECT_FALSE(f.host->items["view-line-edit"].checked);
    EXPECT_TRUE(f.host->items["view-line-edit"].enabled);
    ASSERT_TRUE(f.call("set_chapter_view_menu", {{"arcBand", false}}).ok);
    EXPECT_FALSE(f.host->items["view-arc-band"].checked);
    EXPECT_TRUE(f.host->items["view-arc-band"].enabled);
    ASSERT_TRUE(f.call("set_line_edit_menu", {{"on", true}, {"enabled", false}}).ok);
    EXPECT_TRUE(f.host->items["view-line-edit"].checked);
    EXPECT_FALSE(f.host->items["view-line-edit"].enabled);
}

TEST(ChapterViewMenu, ArcBandMarkFollowsEachCallAndLeavesLineEditingAlone) {
    Fixture f;
    EXPECT_TRUE(f.host->items["view-arc-band"].checked) << "checked as the menu is built";
    const FakeMenuHost::Item line_edit = f.host->items["view-line-edit"];
    // Repeating false tells setting from toggling: the mark starts checked, so a toggle would give
    // false and then true, failing on the second call.
    for (bool on : {false, false, true, false, true}) {
        dispatch::Answer a = f.call("set_chapter_view_menu", {{"arcBand", on}});
        ASSERT_TRUE(a.ok) << a.error;
        EXPECT_TRUE(a.value.is_null());
        EXPECT_EQ(f.host->items["view-arc-band"].checked, on);
        EXPECT_TRUE(f.host->items["view-arc-band"].enabled);
        EXPECT_EQ(f.host->items["view-line-edit"].checked, line_edit.checked);
        EXPECT_EQ(f.host->items["view-line-edit"].enabled, line_edit.enabled);
    }
}

// -------------------------------------------------------------- Open Recent

Json entries(int n, bool available = true) {
    // Numbering from 0 makes order and cut-off visible: entries(15) runs from /p/0.qlmr, Book 0,
    // to /p/14.qlmr, Book 14.
    Json list = Json::array();
    for (int i = 0; i < n; ++i)
        list.push_back({{"path", "/p/" + std::to_string(i) + ".qlmr"},
                        {"label", "Book " + std::to_string(i)},
                        {"available", available}});
    return list;
}

TEST(RecentMenu, AnEmptyListLeavesOnlyADisabledClearMenu) {
    Fixture f;
    f.host->paths = {"/old.qlmr"};
    ASSERT_TRUE(f.call("set_recent_menu", {{"entries", Json::array()}}).ok);
    // With no entries there is no separator either, and the one row is disabled because there is
    // nothing to clear.
    EXPECT_EQ(f.host->recent, (std::vector<RecentRow>{{RecentRow::Kind::Item, "recent-clear", "Clear Menu", false}}));
    EXPECT_TRUE(f.host->paths.empty());
}

TEST(RecentMenu, TakesTwelveEntriesThenASeparatorAndClearMenu) {
    Fixture f;
    ASSERT_TRUE(f.call("set_recent_menu", {{"entries", entries(15)}}).ok);
    // Of 15 entries 12 are kept, then come one separator and the clear row: 12 + 1 + 1 = 14.
    // ASSERT stops the test if the size is wrong, since the indexing below could run past the end.
    ASSERT_EQ(f.host->recent.size(), 14u);
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(f.host->recent[i].id, "recent-open-" + std::to_string(i));
        EXPECT_EQ(f.host->recent[i].label, "Book " + std::to_string(i));
        EXPECT_EQ(f.host->paths[i], "/p/" + std::to_string(i) + ".qlmr");
    }
    EXPECT_EQ(f.host->recent[12].kind, RecentRow::Kind::Separator);
    EXPECT_EQ(f.host->recent[13], (RecentRow{RecentRow::Kind::Item, "recent-clear", "Clear Menu", true}));
    EXPECT_EQ(f.host->paths.size(), 12u);

    // The same list again gives the same menu: it is rebuilt from scratch.
    auto before = f.host->recent;
    ASSERT_TRUE(f.call("set_recent_menu", {{"entries", entries(15)}}).ok);
    EXPECT_EQ(f.host->recent, before);
}

TEST(RecentMenu, KeepsAmpersandsLiteralAndIndexesPastUnavailableEntries) {
    Fixture f;
    // The middle entry is given as an array in the order path, label, available; the command takes
    // this form as well as the object form.
    Json list = {{{"path", "/a.qlmr"}, {"label", "Tom & Jerry"}, {"available", true}},
                 Json::array({"/gone.qlmr", "Gone", false}),
                 {{"path", "/c.qlmr"}, {"label", "Third"}, {"available", true}}};
    ASSERT_TRUE(f.call("set_recent_menu", {{"entries", list}}).ok);
    EXPECT_EQ(f.host->recent[0].label, "Tom && Jerry");
    EXPECT_EQ(shown_label(f.host->recent[0].label), "Tom & Jerry");
    EXPECT_FALSE(f.host->recent[1].enabled);
    // The unavailable entry keeps its row and its path slot, so the third entry is still number 2.
    // Dropping it from just one of the lists would make a later id point at the wrong path.
    EXPECT_EQ(f.host->recent[2].id, "recent-open-2");
    EXPECT_EQ(f.host->paths, (std::vector<std::string>{"/a.qlmr", "/gone.qlmr", "/c.qlmr"}));
}

TEST(RecentMenu, WithoutASubmenuNothingChanges) {
    Fixture f;
    f.host->has_submenu = false;
    f.host->paths = {"/old.qlmr"};
    ASSERT_TRUE(f.call("set_recent_menu", {{"entries", entries(2)}}).ok);
    EXPECT_EQ(f.host->paths, std::vector<std::string>{"/old.qlmr"});
}

struct BadEntriesCase {
    const char* name;
    Json entries;
    const char* message;
};

class RecentEntriesArgsTest : public ::testing::TestWithParam<BadEntriesCase> {};

TEST_P(RecentEntriesArgsTest, RefusesTheWholeCall) {
    Fixture f;
    // The planted path must survive a refusal, so the list has to be read completely before the
    // host is touched. In bad_later_entry the first entry is valid and the second is null, and
    // still nothing is replaced.
    f.host->paths = {"/old.qlmr"};
    auto a = f.call("set_recent_menu", {{"entries", GetParam().entries}});
    ASSERT_FALSE(a.ok);
    EXPECT_NE(a.error.find("invalid args `entries` for command `set_recent_menu`"), std::string::npos) << a.error;
    EXPECT_NE(a.error.find(GetParam().message), std::string::npos) << a.error;
    EXPECT_EQ(f.host->paths, std::vector<std::string>{"/old.qlmr"});
}

// An entry in array form needs exactly three values, so two and four are both refused. `available`
// must be a real boolean, an object needs its label, and a lone object is not taken as a list of
// one.
INSTANTIATE_TEST_SUITE_P(
    Cases, RecentEntriesArgsTest,
    ::testing::Values(
        BadEntriesCase{"short_array", Json::array({Json::array({"/a.qlmr", "A"})}),
                       "invalid length 2, expected struct RecentMenuEntry with 3 elements"},
        BadEntriesCase{"long_array", Json::array({Json::array({"/a.qlmr", "A", true, 1})}), "struct RecentMenuEntry"},
        BadEntriesCase{"a_number", Json::array({5}), "invalid type: integer `5`, expected struct RecentMenuEntry"},
        BadEntriesCase{"available_as_text", Json::array({{{"path", "/a"}, {"label", "A"}, {"available", "yes"}}}),
                       "expected a boolean"},
        BadEntriesCase{"missing_label", Json::array({{{"path", "/a"}, {"available", true}}}), "missing field `label`"},
        BadEntriesCase{"bad_later_entry", Json::array({Json::array({"/a", "A", true}), nullptr}),
                       "expected struct RecentMenuEntry"},
        BadEntriesCase{"not_a_list", {{"path", "/a"}}, "expected a sequence"}),
    qm::test::CaseName());

// ------------------------------------------------------------ bad arguments

struct BadArgsCase {
    const char* name;
    const char* command;
    Json args;
    const char* message;
};

class MenuArgsTest : public ::testing::TestWithParam<BadArgsCase> {};

TEST_P(MenuArgsTest, RejectsBeforeAnythingChanges) {
    Fixture f;
    auto a = f.call(GetParam().command, GetParam().args);
    ASSERT_FALSE(a.ok);
    EXPECT_NE(a.error.find(GetParam().message), std::string::npos) << a.error;
    // The theme mark and the planner flag must still be as built. A null theme treated like an
    // unknown id would have cleared the mark instead of being refused.
    EXPECT_EQ(f.host->checked_in(MenuGroup::Theme), std::vector<std::string>{"theme-auto"});
    EXPECT_FALSE(f.host->flags.active);
}

// A missing key and a wrong type give different messages, and null counts as a wrong type.
// set_line_edit_menu needs both `on` and `enabled`, and `arc_band` does not stand in for
// `arcBand`.
INSTANTIATE_TEST_SUITE_P(
    Cases, MenuArgsTest,
    ::testing::Values(
        BadArgsCase{"planner_flag_missing", "set_planner_menu_active", Json::object(), "missing required key active"},
        BadArgsCase{"planner_flag_as_text", "set_planner_menu_active", {{"active", "yes"}}, "invalid args `active`"},
        BadArgsCase{"theme_null", "set_theme_menu", {{"active", nullptr}}, "invalid args `active`"},
        BadArgsCase{"line_edit_wrong_key", "set_line_edit_menu", {{"on", true}}, "missing required key enabled"},
        BadArgsCase{
            "arc_band_in_snake_case", "set_chapter_view_menu", {{"arc_band", true}}, "missing required key arcBand"}),
    qm::test::CaseName());

}  // namespace
}  // namespace qm::menu
