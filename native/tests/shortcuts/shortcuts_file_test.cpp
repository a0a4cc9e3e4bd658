/*
 * Checks a saved shortcut record through its stages: strict parsing, writing back, migration from
 * older versions, and loading from disk with the defaults as fallback. Most tests are tables of
 * cases, each run by one short body. Expected values are written as differences from the defaults,
 * and expect_fields compares every field in the shared table, so an unwanted change to an
 * unrelated field also fails. The loading cases go through a real file in a temporary folder and
 * end where parsing and migration end: at version 9 or at the defaults.
 */
#include <gtest/gtest.h>

#include <map>

#include <nlohmann/json.hpp>

#include "shortcuts/shortcuts_commands.h"
#include "shortcuts/shortcuts_config.h"
#include "support/case_name.h"
#include "support/temp_dir.h"

namespace qm::shortcuts {
namespace {

using qm::test::PrintTo;
using FieldValues = std::map<std::string, Chord>;

// Every field not named in `changed` must hold its default.
void expect_fields(const ShortcutsConfig& c, const FieldValues& changed) {
    // The version is not part of the field table, so callers check it themselves.
    ShortcutsConfig d = ShortcutsConfig::defaults();
    for (const auto& f : shortcut_fields()) {
        std::string name(f.name);
        auto it = changed.find(name);
        // An absent name and a name mapped to nullopt differ: the first expects the default chord,
        // the second expects no chord at all. Names in `changed` must match the table, since only
        // table names are looked up.
        EXPECT_EQ(c.*f.member, it == changed.end() ? d.*f.member : it->second) << name;
    }
}

// ---------------------------------------------------------------- reading

std::string nulls(int n) {
    // Each element brings its own leading comma, so the result can follow a version directly:
    // nulls(2) after "[9" gives "[9,null,null".
    std::string s;
    for (int i = 0; i < n; ++i) s += ",null";
    return s;
}

// The expectation for a record in which every shortcut was explicitly set to null, as opposed to
// left out.
FieldValues all_none() {
    FieldValues v;
    for (const auto& f : shortcut_fields()) v[std::string(f.name)] = std::nullopt;
    return v;
}

struct ReadCase {
    const char* name;
    // Owns its characters because some cases build the text by concatenation, and a pointer into
    // that temporary would dangle by the time the test runs.
    std::string text;
    bool valid;
    // Not read when `valid` is false, nor is `changed`; rejected cases fill them with 0 and {}.
    uint32_t version;
    FieldValues changed;
};

class ShortcutsReadTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ShortcutsReadTest, ReadsTheRecordStrictly) {
    const ReadCase& c = GetParam();
    auto r = parse_shortcuts(c.text);
    // Must stop the test on a mismatch, because the lines below dereference the result. The error
    // text is asked for only when there is one.
    ASSERT_EQ(r.ok(), c.valid) << (r.ok() ? "accepted" : r.error());
    if (!c.valid) return;
    EXPECT_EQ(r->version, c.version);
    expect_fields(*r, c.changed);
}

// Keys left out keep their defaults, including version 9. In the positional form the first element
// is the version and the rest follow table order: [7, chord, null] sets view_locations, clears
// view_sq and leaves later fields alone. With 47 fields, 47 nulls fit and 48 are one too many. The
// version must be an integer that fits 32 bits, so 9.0 is refused, as is 4294967296, one past the
// largest value.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShortcutsReadTest,
    ::testing::Values(
        ReadCase{"empty_object_is_the_defaults", "{}", true, 9, {}},
        ReadCase{"null_means_no_shortcut", R"({"add_note": null})", true, 9, {{"add_note", std::nullopt}}},
        ReadCase{"unknown_keys_are_skipped",
                 R"({"version": 8, "nope": 3, "view_sq": "CmdOrCtrl+Shift+Q"})",
                 true,
                 8,
                 {{"view_sq", "CmdOrCtrl+Shift+Q"}}},
        ReadCase{"a_repeated_unknown_key_is_harmless", R"({"nope": 1, "nope": 2})", true, 9, {}},
        ReadCase{
            "a_repeated_known_key_is_invalid", R"({"add_sq": "CmdOrCtrl+1", "add_sq": "CmdOrCtrl+2"})", false, 0, {}},
        ReadCase{"a_repeated_version_is_invalid", R"({"version": 9, "version": 9})", false, 0, {}},
        ReadCase{"keys_of_nested_objects_do_not_count",
                 R"({"nope": {"add_sq": 1}, "add_sq": "CmdOrCtrl+J"})",
                 true,
                 9,
                 {{"add_sq", "CmdOrCtrl+J"}}},
        ReadCase{"positional_form_reads_in_table_order",
                 R"([7, "CmdOrCtrl+Shift+X", null])",
                 true,
                 7,
                 {{"view_locations", "CmdOrCtrl+Shift+X"}, {"view_sq", std::nullopt}}},
        ReadCase{"positional_form_with_version_only", "[6]", true, 6, {}},
        ReadCase{"positional_form_with_every_field", "[9" + nulls(47) + "]", true, 9, all_none()},
        ReadCase{"too_many_positional_elements", "[9" + nulls(48) + "]", false, 0, {}},
        ReadCase{"a_number_for_a_chord", R"({"view_kn": 5})", false, 0, {}},
        ReadCase{"a_string_for_the_version", R"({"version": "9"})", false, 0, {}},
        ReadCase{"a_negative_version", R"({"version": -1})", false, 0, {}},
        ReadCase{"a_fractional_version", R"({"version": 9.0})", false, 0, {}},
        ReadCase{"a_version_beyond_32_bits", R"({"version": 4294967296})", false, 0, {}},
        ReadCase{"null_version", R"({"version": null})", false, 0, {}},
        ReadCase{"not_json", "{\"version\": 9", false, 0, {}},
        ReadCase{"a_bare_string", R"("CmdOrCtrl+S")", false, 0, {}}),
    qm::test::CaseName());

TEST(ShortcutsRecord, WritesAll48KeysInTableOrderWithVersionFirst) {
    ShortcutsConfig c = ShortcutsConfig::defaults();
    // Clearing a field that has a default chord shows that null survives the round trip instead of
    // turning back into the default.
    c.view_kn.reset();
    auto j = to_json(c);
    // One version key plus 47 fields. Asserting the size first keeps the iterator below from
    // stepping past the end.
    ASSERT_EQ(j.size(), 48u);
    auto it = j.begin();
    EXPECT_EQ(it.key(), "version");
    // The increment comes before the comparison, so the first field is matched against the second
    // key, just after the version.
    for (const auto& f : shortcut_fields()) EXPECT_EQ((++it).key(), f.name);
    EXPECT_TRUE(j["view_kn"].is_null());
    // What is written reads back as the same record.
    auto back = parse_shortcuts(j.dump(2));
    ASSERT_TRUE(back.ok()) << back.error();
    EXPECT_EQ(*back, c);
}

// -------------------------------------------------------------- migration

struct MigrateCase {
    const char* name;
    uint32_t version;
    FieldValues given;
    bool kept;             // false: too old, the defaults are used
    FieldValues expected;  // after migration, relative to the defaults
};

class ShortcutsMigrateTest : public ::testing::TestWithParam<MigrateCase> {};

TEST_P(ShortcutsMigrateTest, UpgradesOldFiles) {
    const MigrateCase& c = GetParam();
    ShortcutsConfig config = ShortcutsConfig::defaults();
    config.version = c.version;
    // Lays the case's chords over the defaults. Each name must exist in the table, as the lookup
    // result is dereferenced at once.
    for (const auto& [name, chord] : c.given) config.*find_shortcut_field(name)->member = chord;
    auto migrated = migrate_shortcuts(config);
    // A mismatch has to end the test here, before the optional is dereferenced.
    ASSERT_EQ(migrated.has_value(), c.kept);
    if (!c.kept) return;
    EXPECT_EQ(migrated->version, 9u);
    expect_fields(*migrated, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ShortcutsMigrateTest,
    ::testing::Values(
        MigrateCase{"only_the_three_late_fields_are_cleared",
                    8,
                    {{"view_sq", "CmdOrCtrl+Shift+K"}},
                    true,
                    {{"view_sq", "CmdOrCtrl+Shift+K"}}},
        MigrateCase{"v8_file_info_taken_by_export_is_cleared",
                    8,
                    {{"file_info", "CmdOrCtrl+E"}},
                    true,
                    {{"file_info", std::nullopt}}},
        MigrateCase{"v9_keeps_a_shared_chord", 9, {{"file_info", "CmdOrCtrl+E"}}, true, {{"file_info", "CmdOrCtrl+E"}}},
        MigrateCase{
            "v5_moves_story_question_off_q", 5, {{"add_sq", "cmdorctrl+alt+q"}}, true, {{"add_sq", "CmdOrCtrl+Alt+I"}}},
        MigrateCase{"v5_keeps_q_when_i_is_taken",
                    5,
                    {{"add_sq", "CmdOrCtrl+Alt+Q"}, {"add_kn", "CMDORCTRL+ALT+I"}},
                    true,
                    {{"add_sq", "CmdOrCtrl+Alt+Q"}, {"add_kn", "CMDORCTRL+ALT+I"}}},
        MigrateCase{"v6_does_not_move_story_question",
                    6,
                    {{"add_sq", "CmdOrCtrl+Alt+Q"}},
                    true,
                    {{"add_sq", "CmdOrCtrl+Alt+Q"}}},
        MigrateCase{"v6_clearing_the_dock_frees_the_note_chord",
                    6,
                    {{"view_shelf", "CmdOrCtrl+N"}, {"add_note", "CmdOrCtrl+N"}},
                    true,
                    {{"view_shelf", std::nullopt}, {"add_note", "CmdOrCtrl+N"}}},
        MigrateCase{
            "v7_clears_a_taken_note_chord", 7, {{"add_note", "CmdOrCtrl+D"}}, true, {{"add_note", std::nullopt}}},
        MigrateCase{"v8_keeps_the_note_chord", 8, {{"add_note", "CmdOrCtrl+D"}}, true, {{"add_note", "CmdOrCtrl+D"}}},
        MigrateCase{"an_untaken_old_chord_is_kept",
                    6,
                    {{"view_shelf", "CmdOrCtrl+Alt+Shift+O"}},
                    true,
                    {{"view_shelf", "CmdOrCtrl+Alt+Shift+O"}}},
        MigrateCase{"v4_is_dropped", 4, {{"view_sq", "CmdOrCtrl+Shift+Q"}}, false, {}}),
    qm::test::CaseName());

struct TakenCase {
    const char* name;
    const char* field;
    const char* chord;
    bool taken;
};

class ChordTakenTest : public ::testing::TestWithParam<TakenCase> {};

TEST_P(ChordTakenTest, ComparesWholeChordsIgnoringAsciiCase) {
    const TakenCase& c = GetParam();
    // The defaults serve as the occupied set, so these cases depend on the default chords.
    EXPECT_EQ(chord_taken_elsewhere(ShortcutsConfig::defaults(), c.field, c.chord), c.taken);
}

// The default of view_kn is CmdOrCtrl+Shift+K, which is why the same chord counts as taken for
// view_sq but not for view_kn itself. Comparison is textual apart from case, so reordered
// modifiers make a different chord.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChordTakenTest,
    ::testing::Values(TakenCase{"held_by_another_field", "view_sq", "CmdOrCtrl+Shift+K", true},
                      TakenCase{"its_own_field_does_not_count", "view_kn", "CmdOrCtrl+Shift+K", false},
                      TakenCase{"case_is_folded", "view_sq", "cmdorctrl+SHIFT+k", true},
                      TakenCase{"modifier_order_matters", "view_sq", "Shift+CmdOrCtrl+K", false},
                      TakenCase{"an_unknown_field_counts_every_field", "nope", "CmdOrCtrl+E", true},
                      TakenCase{"the_version_never_matches", "view_sq", "9", false},
                      TakenCase{"a_free_chord", "view_sq", "CmdOrCtrl+Alt+J", false}),
    qm::test::CaseName());

// ---------------------------------------------------------------- loading

struct LoadCase {
    const char* name;
    std::optional<std::string> file;  // none: no file at all
    FieldValues expected;
};

class ShortcutsLoadTest : public ::testing::TestWithParam<LoadCase> {};

TEST_P(ShortcutsLoadTest, FallsBackToTheDefaults) {
    const LoadCase& c = GetParam();
    test::TempDir dir;
    auto path = dir / "shortcuts.json";
    // Skipped for nullopt, so the path does not exist when loading starts.
    if (c.file) test::write_text(path, *c.file);
    ShortcutsConfig loaded = load_shortcuts(path);
    // Holds for every case, whether the file was migrated from 7, rejected, or absent.
    EXPECT_EQ(loaded.version, 9u);
    expect_fields(loaded, c.expected);
    if (c.file) {
        EXPECT_EQ(test::read_text(path), *c.file) << "loading never rewrites the file";
    }
}

// A rejected file contributes nothing: with view_sq repeated, neither CmdOrCtrl+J nor CmdOrCtrl+K
// survives.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShortcutsLoadTest,
    ::testing::Values(LoadCase{"no_file", std::nullopt, {}}, LoadCase{"not_json", "{", {}},
                      LoadCase{"a_repeated_key", R"({"view_sq": "CmdOrCtrl+J", "view_sq": "CmdOrCtrl+K"})", {}},
                      LoadCase{"too_old", R"({"version": 4, "view_sq": "CmdOrCtrl+J"})", {}},
                      LoadCase{"a_version_7_file_is_migrated",
                               R"({"version": 7, "view_sq": "CmdOrCtrl+J", "file_info": "CmdOrCtrl+E"})",
                               {{"view_sq", "CmdOrCtrl+J"}, {"file_info", std::nullopt}}}),
    qm::test::CaseName());

// Here the path exists but cannot be read as a file, unlike the missing-file case above.
TEST(ShortcutsLoad, AFolderInPlaceOfTheFileGivesTheDefaults) {
    test::TempDir dir;
    std::filesystem::create_directories(dir / "shortcuts.json");
    EXPECT_EQ(load_shortcuts(dir / "shortcuts.json"), ShortcutsConfig::defaults());
}

}  // namespace
}  // namespace qm::shortcuts
