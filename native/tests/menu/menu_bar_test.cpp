/*
 * Checks the menu's data: which items a group hands out, the submenu titles, unique ids, the link
 * between items and shortcut fields, accelerators, and label text. The parameterised suites pair a
 * case struct with a fixture, and gtest runs the body once per row, read through GetParam(). The
 * plain tests walk the item list for rules that hold across it, or change one shortcut and look at
 * the effect.
 */
#include <gtest/gtest.h>

#include <set>

#include "menu/menu_bar.h"
#include "menu/menu_choice.h"
#include "shortcuts/shortcuts_config.h"
#include "support/case_name.h"

namespace qm::menu {
namespace {

using qm::test::PrintTo;

// Size, first and last pin a group's extent and its two ends, not the items between them. Adding
// an item to a listed group means raising its size here, and a new end item changes first or last.
// A group of one, such as arc_band, repeats the same id in both.
struct GroupCase {
    const char* name;
    MenuGroup group;
    size_t size;
    const char* first;
    const char* last;
};

class MenuGroupTest : public ::testing::TestWithParam<GroupCase> {};

TEST_P(MenuGroupTest, HandsTheRightItemsToEachRecord) {
    const GroupCase& c = GetParam();
    auto items = items_in(c.group);
    // An assertion rather than an expectation, because front() and back() below are undefined on
    // an empty list.
    ASSERT_EQ(items.size(), c.size);
    EXPECT_EQ(items.front()->id, c.first);
    EXPECT_EQ(items.back()->id, c.last);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MenuGroupTest,
    ::testing::Values(GroupCase{"planner", MenuGroup::Planner, 15, "file-import-scriv", "help-tour"},
                      GroupCase{"project", MenuGroup::Project, 75, "file-close", "help-probe"},
                      GroupCase{"card_view", MenuGroup::CardView, 6, "card-full-fanned", "card-compact-stacked"},
                      GroupCase{"autosave", MenuGroup::Autosave, 6, "autosave-off", "autosave-60"},
                      GroupCase{"backup", MenuGroup::Backup, 4, "backup-10", "backup-60"},
                      GroupCase{"theme", MenuGroup::Theme, 3, "theme-auto", "theme-dark"},
                      GroupCase{"lang", MenuGroup::Lang, 2, "lang-en-gb", "lang-en-us"},
                      GroupCase{"arc_band", MenuGroup::ArcBand, 1, "view-arc-band", "view-arc-band"},
                      GroupCase{"line_edit", MenuGroup::LineEdit, 1, "view-line-edit", "view-line-edit"}),
    qm::test::CaseName());

TEST(MenuBar, HasElevenSubmenusAndUniqueIds) {
    std::vector<std::string> titles;
    for (const auto& m : menu_bar()) titles.push_back(m.label);
    // Vector equality checks spelling, count and left-to-right order at once, so moving a submenu
    // fails as surely as renaming one.
    EXPECT_EQ(titles, (std::vector<std::string>{"Quillmere", "File", "Edit", "Add", "View", "Characters", "Navigate",
                                                "Tools", "Reports", "Window", "Help"}));
    std::set<std::string> ids;
    // insert() returns false in second when the id is already in the set, so the message names the
    // repeated id.
    for (const MenuEntry* e : all_items()) EXPECT_TRUE(ids.insert(e->id).second) << "twice: " << e->id;
}

TEST(MenuBar, PlannerAndProjectItemsStartDisabledAndEveryItemHasAReaction) {
    for (const MenuEntry* e : all_items()) {
        if (e->group == MenuGroup::Planner || e->group == MenuGroup::Project) {
            EXPECT_FALSE(e->enabled) << e->id;
        }
        // A menu item added without a matching reaction fails here, whatever its group.
        EXPECT_NE(reaction_for(e->id).kind, ReactionKind::Unknown) << e->id;
    }
}

// The link is checked from both sides: item to field and back, then field to item and back. One
// direction alone would miss a field that names an item which does not name it in return.
TEST(MenuBar, RebindableItemsMatchTheShortcutFields) {
    size_t rebindable = 0, fixed = 0;
    for (const MenuEntry* e : all_items()) {
        // Counted before the continue below, so that items with a fixed chord and no shortcut
        // field still reach the total.
        if (!e->fixed_chord.empty()) ++fixed;
        if (e->shortcut_field.empty()) continue;
        ++rebindable;
        const auto* f = shortcuts::find_shortcut_field(e->shortcut_field);
        ASSERT_NE(f, nullptr) << e->id;
        EXPECT_EQ(f->menu_item, e->id);
    }
    EXPECT_EQ(rebindable, 38u);
    EXPECT_EQ(fixed, 10u);
    for (const auto& f : shortcuts::shortcut_fields())
        if (!f.menu_item.empty()) {
            const MenuEntry* e = find_item(f.menu_item);
            ASSERT_NE(e, nullptr) << f.menu_item;
            EXPECT_EQ(e->shortcut_field, f.name);
        }
}

struct ChordCase {
    const char* id;
    std::optional<std::string> with_defaults;
};
// ChordCase has no name field, so failures print the item id instead.
void PrintTo(const ChordCase& c, std::ostream* os) { *os << c.id; }

class MenuChordTest : public ::testing::TestWithParam<ChordCase> {};

TEST_P(MenuChordTest, TakesFixedChordsOrTheField) {
    const MenuEntry* e = find_item(GetParam().id);
    ASSERT_NE(e, nullptr);
    // An empty optional means no accelerator, as expected for file-close under the default
    // shortcuts.
    EXPECT_EQ(chord_for(*e, shortcuts::ShortcutsConfig::defaults()), GetParam().with_defaults);
}

INSTANTIATE_TEST_SUITE_P(Cases, MenuChordTest,
                         ::testing::Values(ChordCase{"file-save", "CmdOrCtrl+S"},
                                           ChordCase{"view-zoom-reset", "CmdOrCtrl+0"},
                                           ChordCase{"view-starter-beats", "CmdOrCtrl+Shift+B"},
                                           ChordCase{"view-sq", std::nullopt}, ChordCase{"help-probe", std::nullopt},
                                           ChordCase{"file-close", std::nullopt}),
                         [](const auto& info) { return qm::test::as_test_name(info.param.id); });

// Clearing one field must not fall back to its default chord, and must leave other items' chords
// as they were.
TEST(MenuBar, AFieldSetToNoneLeavesItsItemWithoutAnAccelerator) {
    auto c = shortcuts::ShortcutsConfig::defaults();
    c.add_note.reset();
    EXPECT_EQ(chord_for(*find_item("add-note"), c), std::nullopt);
    EXPECT_EQ(chord_for(*find_item("file-new"), c), "CmdOrCtrl+Alt+N");
}

struct LabelCase {
    const char* name;
    const char* label;
    const char* shown;
};

class MenuLabelTest : public ::testing::TestWithParam<LabelCase> {};

// Each pair of ampersands shows as one and a lone one vanishes: "&&&&" gives "&&", "&Open" gives
// "Open", and "Trailing &" keeps its final space.
TEST_P(MenuLabelTest, ShowsOneAmpersandForTwo) {
    EXPECT_EQ(shown_label(GetParam().label), GetParam().shown);
    // A text made literal shows as itself.
    EXPECT_EQ(shown_label(literal_label(GetParam().shown)), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Cases, MenuLabelTest,
                         ::testing::Values(LabelCase{"plant_and_payoff", "Plant && Payoff", "Plant & Payoff"},
                                           LabelCase{"chapters_and_words", "Chapters && Words", "Chapters & Words"},
                                           LabelCase{"only_ampersands", "&&&&", "&&"},
                                           LabelCase{"lone_ampersand_dropped", "&Open", "Open"},
                                           LabelCase{"underscores_kept", "my_novel_v2", "my_novel_v2"},
                                           LabelCase{"non_ascii_kept", "Detailed · Stacked", "Detailed · Stacked"},
                                           LabelCase{"trailing_lone_ampersand", "Trailing &", "Trailing "}),
                         qm::test::CaseName());

}  // namespace
}  // namespace qm::menu
