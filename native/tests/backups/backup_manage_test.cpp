/*
 * Checks listing, summarising, protecting and deleting backups against a real temporary folder
 * filled with look-alike names. put_neighbours lays down groups that differ from "Novel" by an id,
 * a letter or an escape, and the tables state which of them each call may touch. The calls that
 * can refuse or delete are judged by comparing the folder's names before and after, so a stray
 * extra file fails as surely as a missing one. Listing takes a project's stem and container id,
 * while deletion takes a finished group stem.
 */
#include <gtest/gtest.h>

#include "backups/backup_manage.h"
#include "backup_fixture.h"
#include "support/case_name.h"

namespace fs = std::filesystem;
using namespace qm::backups;
using qm::test::at;
using qm::test::BackupShell;
using qm::test::read_text;
using qm::test::write_text;

namespace {

using qm::test::PrintTo;
using Names = std::vector<std::string>;

// Reduces entries to bare file names in the order received, so comparing the result also checks
// the sorting.
Names names_of(const std::vector<BackupEntry>& entries) {
    Names out;
    for (const auto& e : entries) out.push_back(fs::path(e.path).filename().string());
    return out;
}

// The copies of several projects that share or resemble the name "Novel".
void put_neighbours(const BackupShell& shell) {
    // Each copy gets a minute of its own, so a newest-first listing has exactly one right order.
    shell.put(at("Novel", -60));
    shell.put(at("Novel@c1a2b3c4", -50, "opened"));
    shell.put(at("Novel@zz990011", -40, "last"));
    shell.put(at("Novel@ab12", -30));
    shell.put(at("Novella@c1a2b3c4", -20));
    shell.put(at("Novel x", -10));
    shell.put(at("Novel@c1a2b3c4d", -5));   // nine characters: no short id
    shell.put(at("Novel@c1-a2", -4));       // not a short id either
    shell.put(at("Novel%40c1a2b3c4", -3));  // the file "Novel@c1a2b3c4.qlmr"
}

struct ListCase {
    const char* name;
    std::string stem;
    // This is the container id passed to list_backups, not a group stem: "c-1a2b-3c4d" selects the
    // group "Novel@c1a2b3c4". With nullopt the listing spans every short-id namespace of the stem.
    std::optional<std::string> group;
    Names expected;
};

class ListBackups : public testing::TestWithParam<ListCase> {};

TEST_P(ListBackups, OffersOnlyThisProjectsCopies) {
    const auto& c = GetParam();
    BackupShell shell;
    put_neighbours(shell);
    EXPECT_EQ(names_of(list_backups(shell.env, c.stem, c.group)), c.expected);
}

// A given id yields its own namespace plus the bare stem, which holds copies without an id.
// Without an id, "Novel@ab12" counts as a namespace of "Novel", but "Novel@c1a2b3c4d" (nine
// characters) and "Novel@c1-a2" (a hyphen) do not. The stem "Novel@c1a2b3c4" is escaped before
// matching, so it finds only the "%40" copy. The explicit length 7 keeps the NUL and the "x" after
// it in the last stem.
INSTANTIATE_TEST_SUITE_P(
    Table, ListBackups,
    testing::Values(
        ListCase{"WithContainerId", "Novel", "c-1a2b-3c4d", {at("Novel@c1a2b3c4", -50, "opened"), at("Novel", -60)}},
        ListCase{"WithoutContainerIdEveryNamespace",
                 "Novel",
                 std::nullopt,
                 {at("Novel@ab12", -30), at("Novel@zz990011", -40, "last"), at("Novel@c1a2b3c4", -50, "opened"),
                  at("Novel", -60)}},
        ListCase{"IdWithoutAlnumIsTheBareStem", "Novel", "----", {at("Novel", -60)}},
        ListCase{"ProjectNamedLikeAGroupFindsOnlyItsOwn", "Novel@c1a2b3c4", std::nullopt, {at("Novel%40c1a2b3c4", -3)}},
        ListCase{"StemWithAMomentFindsNothing", "Novel--1700000000000", std::nullopt, {}},
        ListCase{"PrefixOfAStemFindsNothing", "Nove", std::nullopt, {}}, ListCase{"EmptyStem", "", std::nullopt, {}},
        ListCase{"StemWithAFolder", "../Backups/Novel", std::nullopt, {}},
        ListCase{"StemWithNul", std::string("Novel\0x", 7), std::nullopt, {}}),
    qm::test::CaseName());

// A failing app_dir is reported as an empty result by both calls, not as an error. As a plain TEST
// this runs under the suite "ListBackups", while the table's cases run under "Table/ListBackups",
// so a filter for one does not select the other.
TEST(ListBackups, NoFolderMeansNoCopies) {
    BackupShell shell;
    shell.env.app_dir = []() -> qm::Result<fs::path> {
        return qm::make_error("no data folder");
    };
    EXPECT_TRUE(list_backups(shell.env, "Novel", std::nullopt).empty());
    EXPECT_TRUE(backups_summary(shell.env).empty());
}

TEST(BackupsSummaryCommand, SumsEveryProjectWithoutMixingLookAlikes) {
    BackupShell shell;
    put_neighbours(shell);
    std::vector<std::string> stems;
    for (const auto& r : backups_summary(shell.env)) stems.push_back(r.stem);
    // The order runs from the newest group at minute -3 to the oldest at -60. All nine names stay
    // separate rows, including those the listing refuses to count as part of "Novel".
    EXPECT_EQ(stems, (std::vector<std::string>{"Novel%40c1a2b3c4", "Novel@c1-a2", "Novel@c1a2b3c4d", "Novel x",
                                               "Novella@c1a2b3c4", "Novel@ab12", "Novel@zz990011", "Novel@c1a2b3c4",
                                               "Novel"}));
}

struct ProtectCase {
    const char* name;
    // The file handed over, relative to the data folder ("Backups/...") or
    // to the test root ("projects/...").
    std::string path;
    // Expected: the protected copy's name, "not a backup", or "os" for the
    // system's message.
    std::string result;
};

class ProtectBackup : public testing::TestWithParam<ProtectCase> {};

TEST_P(ProtectBackup, CopiesToAnOutsideTagOrRefuses) {
    const auto& c = GetParam();
    BackupShell shell;
    shell.put(at("Novel", 0, "last"), "last text");
    shell.put(at("Caf\xC3\xA9", 0), "café");
    // The protected name for minute 0 is already taken, so protecting the "last" copy of that
    // minute must answer with this existing file.
    shell.put(at("Novel", 0, "outside"), "already");
    shell.put(at("Novel", 5, "clear-track--Act 1"), "before clear");
    shell.put("notes.txt");
    write_text(shell.backups() / "sub" / at("Novel", 0, "opened"), "nested");
    write_text(shell.project("Novel.qlmr"), "{}");
    write_text(shell.project(at("Novel", 9, "last")), "outside the folder");
    // Both the link and its target have well-formed backup names. Only the target's real location,
    // outside the folder, can give the refusal.
    fs::create_symlink(shell.project(at("Novel", 9, "last")), shell.backups() / at("Novel", 9, "last"));

    // Paths beginning with "rel" are handed over unresolved, to show that a relative path is
    // refused even when its last part is a valid backup name.
    std::string given = c.path.starts_with("/") || c.path.starts_with("rel") ? c.path
                        : c.path.starts_with("Backups")                      ? (shell.root / "data" / c.path).string()
                                                                             : (shell.root / c.path).string();
    // Taken after the whole setup, so any later difference comes from protect_backup.
    auto before = shell.names();
    auto got = protect_backup(shell.env, given);
    if (c.result == "not a backup") {
        ASSERT_FALSE(got.ok());
        EXPECT_EQ(got.error(), "not a backup");
    } else if (c.result == "os") {
        ASSERT_FALSE(got.ok());
        EXPECT_NE(got.error().find("(os error"), std::string::npos) << got.error();
    } else {
        ASSERT_TRUE(got.ok()) << got.error();
        EXPECT_EQ(*got, (fs::canonical(shell.backups()) / c.result).string());
        auto again = protect_backup(shell.env, given);
        ASSERT_TRUE(again.ok());
        EXPECT_EQ(*again, *got) << "a second call names the same copy";
        // A successful call may add a file, so the comparison at the end is for refusals only.
        return;
    }
    EXPECT_EQ(shell.names(), before) << "a refusal copies nothing";
}

// The protected name keeps group and moment but replaces the tag and drops the label:
// "clear-track--Act 1" at minute 5 becomes "outside" at minute 5. "Backups/sub/../" resolves to a
// file directly in the folder and is accepted, whereas a copy that really lies in "sub" is not.
// Minute -1 was never written, so that case gets the system's own message.
INSTANTIATE_TEST_SUITE_P(
    Table, ProtectBackup,
    testing::Values(
        ProtectCase{"LastCopy", "Backups/" + at("Novel", 0, "last"), at("Novel", 0, "outside")},
        ProtectCase{"LabelIsDropped", "Backups/" + at("Novel", 5, "clear-track--Act 1"), at("Novel", 5, "outside")},
        ProtectCase{"NonAsciiStem", "Backups/" + at("Caf\xC3\xA9", 0), at("Caf\xC3\xA9", 0, "outside")},
        ProtectCase{"AlreadyOutsideNamesItself", "Backups/" + at("Novel", 0, "outside"), at("Novel", 0, "outside")},
        ProtectCase{"ParentStepsThatStayInside", "Backups/sub/../" + at("Novel", 0, "last"), at("Novel", 0, "outside")},
        ProtectCase{"TheProjectFileItself", "projects/Novel.qlmr", "not a backup"},
        ProtectCase{"CopyInASubFolder", "Backups/sub/" + at("Novel", 0, "opened"), "not a backup"},
        ProtectCase{"NotABackupName", "Backups/notes.txt", "not a backup"},
        ProtectCase{"LinkToAFileOutside", "Backups/" + at("Novel", 9, "last"), "not a backup"},
        ProtectCase{"RelativePath", "rel/" + at("Novel", 0, "last"), "not a backup"},
        ProtectCase{"MissingFile", "Backups/" + at("Novel", -1, "last"), "os"}),
    qm::test::CaseName());

TEST(ProtectBackup, KeepsTheBytesAndNeverOverwritesAnEarlierProtection) {
    BackupShell shell;
    shell.put(at("Novel", 0, "last"), "last text");
    auto first = protect_backup(shell.env, (shell.backups() / at("Novel", 0, "last")).string());
    ASSERT_TRUE(first.ok()) << first.error();
    EXPECT_EQ(read_text(*first), "last text");
    // Same name, new content: the second call arrives at the same protected name and must succeed
    // while leaving the first text there.
    shell.put(at("Novel", 0, "last"), "changed since");
    ASSERT_TRUE(protect_backup(shell.env, (shell.backups() / at("Novel", 0, "last")).string()).ok());
    EXPECT_EQ(read_text(*first), "last text");
}

struct DeleteCase {
    const char* name;
    // A group stem as the summary reports it, already escaped: the project called "Novel@c1a2b3c4"
    // is given here as "Novel%40c1a2b3c4".
    std::string stem;
    uint32_t deleted;
    std::vector<std::string> gone;
};

class DeleteProjectBackups : public testing::TestWithParam<DeleteCase> {};

TEST_P(DeleteProjectBackups, RemovesExactlyOneGroup) {
    const auto& c = GetParam();
    BackupShell shell;
    put_neighbours(shell);
    shell.put(at("Novel", -61, "daily--2023-11-13"));
    shell.put(at("Novel-%2D1700000000000", -2));
    // A folder and a link with names from the "Novel" group. Neither is a regular backup file, so
    // deleting "Novel" must neither remove nor count them.
    fs::create_directories(shell.backups() / at("Novel", -70));
    write_text(shell.project("keep.qlmr"), "mine");
    fs::create_symlink(shell.project("keep.qlmr"), shell.backups() / at("Novel", -80));

    auto before = shell.names();
    auto got = delete_project_backups(shell.env, c.stem);
    ASSERT_TRUE(got.ok()) << got.error();
    EXPECT_EQ(*got, c.deleted);
    // Removing the expected losses from the earlier set leaves exactly what must survive, which
    // also catches deletions in neighbouring groups.
    for (const auto& n : c.gone) before.erase(n);
    EXPECT_EQ(shell.names(), before);
    // Deletion must not reach through the link to the project file behind it.
    EXPECT_EQ(read_text(shell.project("keep.qlmr")), "mine");
}

// "Novel" deletes two files, its rolling copy and its daily one, and leaves every "Novel@..."
// group alone; a listing without an id would have included some of those. A prefix, an empty stem
// or a stem with a folder in it is no error: the call succeeds with a count of 0.
INSTANTIATE_TEST_SUITE_P(
    Table, DeleteProjectBackups,
    testing::Values(DeleteCase{"BareStem", "Novel", 2, {at("Novel", -60), at("Novel", -61, "daily--2023-11-13")}},
                    DeleteCase{"OneNamespace", "Novel@c1a2b3c4", 1, {at("Novel@c1a2b3c4", -50, "opened")}},
                    DeleteCase{"ProjectNamedLikeAGroup", "Novel%40c1a2b3c4", 1, {at("Novel%40c1a2b3c4", -3)}},
                    DeleteCase{"StemWithAMoment", "Novel-%2D1700000000000", 1, {at("Novel-%2D1700000000000", -2)}},
                    DeleteCase{"NoCopies", "Nobody", 0, {}}, DeleteCase{"PrefixOfAStem", "Nove", 0, {}},
                    DeleteCase{"EmptyStem", "", 0, {}}, DeleteCase{"StemWithAFolder", "../data/Backups/Novel", 0, {}}),
    qm::test::CaseName());

}  // namespace
