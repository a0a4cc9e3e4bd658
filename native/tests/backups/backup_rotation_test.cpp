/*
 * Checks which backup copies a rotation writes, which older ones it deletes, and when the day's
 * copy also lands in a mirror folder. Each test builds its own BackupShell for the folders, the
 * environment and the clock, places a project file and older copies, then fills a RotateRequest
 * and calls the rotation. The outcome is judged by the file names left behind, compared with names
 * built by at(), whose offset is in minutes from the shell's starting clock, so negative offsets
 * mean older copies. Old copies have to be in place before the call, since holding back and
 * pruning both depend on what the folder already contains.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "backups/backup_rotation.h"
#include "backup_fixture.h"
#include "project/qlmr_guard.h"
#include "support/case_name.h"

namespace fs = std::filesystem;
using namespace qm::backups;
using qm::test::at;
using qm::test::BackupShell;
using qm::test::kMinute;
using qm::test::read_text;
using qm::test::write_text;

namespace {

using qm::test::PrintTo;
using Names = std::set<std::string>;
// Needed by name because on_disk defaults to "{}": a case without a source file has to override
// that default explicitly.
const std::optional<std::string> none;
// Twenty minutes in the milliseconds that min_gap_ms takes. The cases sit around this limit: a
// copy 19 minutes old holds a rolling copy back, one exactly 20 minutes old does not, and one 5
// minutes in the future does.
constexpr uint64_t kGap20 = 20 * kMinute;
// The day reaches the rotation as text and ends up in the copy's name after "daily--". That text,
// not the copy's moment, decides whether the day already has its copy.
const std::string kDay = "2023-11-14";

// The request fields a case sets; `source` is a file name in the projects
// folder unless it starts with "/" or is relative on purpose.
struct RotateCase {
    // Becomes part of the test's name through CaseName(), so it has to be unique within the table
    // and use only characters that GoogleTest accepts there.
    const char* name;
    std::string source = "Novel.qlmr";
    std::optional<std::string> on_disk = "{}";  // none: no file at the source
    Names before{};
    // A limit for copies of the same kind, with the new copy counted in. Zero acts as one, so the
    // copy just written survives its own pruning.
    uint32_t keep = 10;
    // A tag of blanks counts as no tag, and a label without a tag is dropped. Given content is
    // stored instead of the file's text and also supplies the container id: "c-1a2b-3c4d-5e6f"
    // loses its hyphens and is cut to eight characters, which gives the stem "Novel@c1a2b3c4".
    // Content that is not JSON leaves the bare stem.
    std::optional<std::string> tag{}, label{}, content{}, daily_day{};
    // Applies to rolling copies only; a tagged request is written however recent the last copy is.
    // Copies tagged "opened", "clear-all" or "daily" count as recent ones, while "last" and
    // "outside" do not.
    std::optional<uint64_t> min_gap_ms{};
    // Left unset it acts as 30, and zero still keeps today's copy. Today's copy is part of the
    // count, so a value of 7 leaves six earlier days.
    std::optional<uint32_t> daily_keep{};
    // Expected: "true", "false" or the start of the error text.
    std::string result = "true";
    // The complete set of names expected in the backup folder, not just the new ones. Left empty,
    // as in the refused cases, it demands that nothing was written at all.
    Names after{};
    // The new copy's name and the text it must hold.
    std::string written_name{}, written_text{};
};

// Carries no state. The table's tests are reported under Table/Rotate, while the plain
// TEST(Rotate, ...) cases below run on testing::Test under the suite name Rotate.
class Rotate : public testing::TestWithParam<RotateCase> {};

// Runs one table row: the older copies and the source file are created first, the request is
// filled from the row, and the result, the folder's names and optionally the new copy's text are
// compared.
TEST_P(Rotate, WritesPrunesOrHoldsBack) {
    const auto& c = GetParam();
    BackupShell shell;
    for (const auto& n : c.before) shell.put(n);
    RotateRequest r;
    // Only a leading "/" or "rel/" passes through unchanged, which lets a row hand over a path the
    // rotation should refuse. Other sources become a full path in the projects folder.
    r.source = c.source.starts_with("/") || c.source.starts_with("rel/") ? c.source : shell.project(c.source).string();
    // The file goes to the projects folder even when r.source was passed through unchanged, so
    // rows with such a source set on_disk to none.
    if (c.on_disk) write_text(shell.project(c.source), *c.on_disk);
    r.keep = c.keep;
    r.tag = c.tag;
    r.label = c.label;
    r.content = c.content;
    r.daily_day = c.daily_day;
    r.min_gap_ms = c.min_gap_ms;
    r.daily_keep = c.daily_keep;

    // There are three outcomes: true when a copy was written, false when there was nothing to
    // write or the gap held it back, and an error when the request was refused or failed.
    auto got = rotate_qlmr_backup(shell.env, r);
    if (c.result == "true" || c.result == "false") {
        // Has to be an ASSERT, since the next line reads the value and there is none to read after
        // an error.
        ASSERT_TRUE(got.ok()) << got.error();
        EXPECT_EQ(*got, c.result == "true");
    } else {
        ASSERT_FALSE(got.ok());
        EXPECT_TRUE(got.error().starts_with(c.result)) << got.error();
    }
    // Comparing whole sets catches a copy that was wrongly deleted as well as one that should not
    // exist. It runs for refused requests too.
    EXPECT_EQ(shell.names(), c.after);
    // Most rows check names alone; the text matters where content, the source file or a replaced
    // copy could be mixed up.
    if (!c.written_name.empty()) {
        EXPECT_EQ(read_text(shell.backups() / c.written_name), c.written_text);
    }
}

// Thirty daily copies, one for each day before kDay, oldest 30 days back.
Names thirty_dailies() {
    Names out;
    // Day 1 becomes 1440 minutes back with the label "day99", day 30 becomes 43200 minutes back
    // with "day70". Subtracting from 100 gives each copy its own two-digit day, and newer copies
    // get higher numbers.
    for (int d = 1; d <= 30; ++d) out.insert(at("Novel", -d * 24 * 60, "daily--day" + std::to_string(100 - d)));
    return out;
}
// The first n copies of thirty_dailies(), counted from the newest. Both functions have to build
// names by the same formula, or the expected sets stop matching. With n = 29 only "day70", the
// oldest, is left out.
Names newest_dailies(size_t n) {
    Names out;
    for (int d = 1; d <= static_cast<int>(n); ++d)
        out.insert(at("Novel", -d * 24 * 60, "daily--day" + std::to_string(100 - d)));
    return out;
}
// Takes its first set by value, so the caller's set stays as it was. A name present in both sets
// appears once.
Names with(Names a, const Names& b) {
    a.insert(b.begin(), b.end());
    return a;
}
// Untagged copies half an hour apart: from = 1 gives offsets from -30 down to -300 minutes.
Names ten_rolling(int from) {
    Names out;
    for (int m = from; m < from + 10; ++m) out.insert(at("Novel", -m * 30));
    return out;
}

// Designated initialisers have to follow the order of the fields, and fields not named keep their
// defaults, so a row shows only what differs. In DailyKeepSevenDeletesTwentyFour, 30 older dailies
// plus today's make 31; keeping 7 leaves today's and the newest six, so 24 go. In
// FourthOpenedDropsTheOldestOpened, keep = 3 counts only "opened" copies, so the older rolling and
// "last" copies stay. The NUL source passes its length, 12, because a string built from the
// literal alone would end at the NUL. Escapes such as %2D and %40 keep a stem from reading as
// another project's backup name.
INSTANTIATE_TEST_SUITE_P(
    Table, Rotate,
    testing::Values(
        RotateCase{.name = "RollingIntoAnEmptyFolder",
                   .after = {at("Novel", 0)},
                   .written_name = at("Novel", 0),
                   .written_text = "{}"},
        RotateCase{.name = "KeepZeroKeepsOne",
                   .before = {at("Novel", -1), at("Novel", -2)},
                   .keep = 0,
                   .after = {at("Novel", 0)}},
        RotateCase{.name = "FourthOpenedDropsTheOldestOpened",
                   .before = {at("Novel", -30, "opened"), at("Novel", -20, "opened"), at("Novel", -10, "opened"),
                              at("Novel", -40), at("Novel", -50, "last")},
                   .keep = 3,
                   .tag = "opened",
                   .after = {at("Novel", -20, "opened"), at("Novel", -10, "opened"), at("Novel", 0, "opened"),
                             at("Novel", -40), at("Novel", -50, "last")}},
        RotateCase{.name = "RollingHeldBackByARecentOpenedCopy",
                   .before = {at("Novel", -5, "opened")},
                   .min_gap_ms = kGap20,
                   .result = "false",
                   .after = {at("Novel", -5, "opened")}},
        RotateCase{.name = "LastAndOutsideCopiesDoNotHoldBack",
                   .before = {at("Novel", -5, "last"), at("Novel", -1, "outside"), at("Novel", -25)},
                   .min_gap_ms = kGap20,
                   .after = {at("Novel", -5, "last"), at("Novel", -1, "outside"), at("Novel", -25), at("Novel", 0)}},
        RotateCase{.name = "DailyAndClearCopiesHoldBack",
                   .before = {at("Novel", -19, "clear-all"), at("Novel", -30, "daily--x")},
                   .min_gap_ms = kGap20,
                   .result = "false",
                   .after = {at("Novel", -19, "clear-all"), at("Novel", -30, "daily--x")}},
        RotateCase{.name = "RollingOnceTheGapHasPassed",
                   .before = {at("Novel", -20)},
                   .min_gap_ms = kGap20,
                   .after = {at("Novel", -20), at("Novel", 0)}},
        RotateCase{.name = "ANewerCopyFromAClockThatRanAheadHoldsBack",
                   .before = {at("Novel", 5)},
                   .min_gap_ms = kGap20,
                   .result = "false",
                   .after = {at("Novel", 5)}},
        RotateCase{.name = "TaggedCopiesNeverWait",
                   .before = {at("Novel", -1)},
                   .keep = 1,
                   .tag = "last",
                   .min_gap_ms = kGap20,
                   .after = {at("Novel", -1), at("Novel", 0, "last")}},
        RotateCase{.name = "BlankTagIsARollingCopyWithTheGapRule",
                   .before = {at("Novel", -1, "opened")},
                   .tag = "   ",
                   .min_gap_ms = kGap20,
                   .result = "false",
                   .after = {at("Novel", -1, "opened")}},
        RotateCase{.name = "PunctuationTagBecomesOneHyphen", .tag = "::", .after = {at("Novel", 0, "-")}},
        RotateCase{.name = "LabelIsSanitised",
                   .tag = "clear-track",
                   .label = "Act 1: The Call",
                   .after = {at("Novel", 0, "clear-track--Act 1- The Call")}},
        RotateCase{.name = "LabelWithoutATagIsNotStored", .label = "x", .after = {at("Novel", 0)}},
        RotateCase{.name = "TagCannotReachOutOfTheFolder",
                   .tag = "../../x",
                   .label = "/etc",
                   .after = {at("Novel", 0, "..-..-x---etc")}},
        RotateCase{.name = "ContentGivenNamesItsOwnContainer",
                   .on_disk = "{}",
                   .keep = 1,
                   .tag = "last",
                   .content = R"({"containerId":"c-1a2b-3c4d-5e6f"})",
                   .after = {at("Novel@c1a2b3c4", 0, "last")},
                   .written_name = at("Novel@c1a2b3c4", 0, "last"),
                   .written_text = R"({"containerId":"c-1a2b-3c4d-5e6f"})"},
        RotateCase{.name = "ContentThatIsNotJsonUsesTheBareStem",
                   .keep = 1,
                   .tag = "last",
                   .content = "not json",
                   .after = {at("Novel", 0, "last")},
                   .written_name = at("Novel", 0, "last"),
                   .written_text = "not json"},
        RotateCase{.name = "SourceFileGivesTheContainer",
                   .on_disk = R"({"containerId":"zz990011-x"})",
                   .after = {at("Novel@zz990011", 0)},
                   .written_name = at("Novel@zz990011", 0),
                   .written_text = R"({"containerId":"zz990011-x"})"},
        RotateCase{.name = "MissingSourceWithoutContentWritesNothing", .on_disk = none, .result = "false"},
        RotateCase{.name = "MissingSourceWithContentIsStillKept",
                   .on_disk = none,
                   .tag = "clear-all",
                   .content = "{}",
                   .after = {at("Novel", 0, "clear-all")}},
        RotateCase{.name = "SameMomentReplacesRatherThanDeletesTheNewCopy",
                   .before = {at("Novel", 0, "last")},
                   .keep = 1,
                   .tag = "last",
                   .content = "new text",
                   .after = {at("Novel", 0, "last")},
                   .written_name = at("Novel", 0, "last"),
                   .written_text = "new text"},
        RotateCase{.name = "OtherExtensionRefusedWithoutADailyCopy",
                   .source = "notes.txt",
                   .daily_day = kDay,
                   .result = qm::project::kNotQlmrText},
        RotateCase{.name = "RelativeSourceRefused",
                   .source = "rel/Novel.qlmr",
                   .on_disk = none,
                   .result = qm::project::kNotAbsoluteText},
        RotateCase{.name = "NulInTheSourceRefused",
                   .source = std::string("/tmp/x\0.qlmr", 12),
                   .on_disk = none,
                   .daily_day = kDay,
                   .result = qm::project::kNotQlmrText},
        // Daily step.
        RotateCase{.name = "FirstSaveOfTheDayWritesOnlyTheDailyCopy",
                   .before = {at("Novel", -1)},
                   .daily_day = kDay,
                   .min_gap_ms = kGap20,
                   .after = {at("Novel", -1), at("Novel", 0, "daily--" + kDay)},
                   .written_name = at("Novel", 0, "daily--" + kDay),
                   .written_text = "{}"},
        RotateCase{.name = "LaterSaveThatDayWritesARollingCopy",
                   .before = {at("Novel", -60, "daily--" + kDay)},
                   .daily_day = kDay,
                   .min_gap_ms = kGap20,
                   .after = {at("Novel", -60, "daily--" + kDay), at("Novel", 0)}},
        RotateCase{.name = "LaterSaveThatDayWithinTheGap",
                   .before = {at("Novel", -10, "daily--" + kDay)},
                   .daily_day = kDay,
                   .min_gap_ms = kGap20,
                   .result = "false",
                   .after = {at("Novel", -10, "daily--" + kDay)}},
        RotateCase{.name = "ThirtyDailiesKeepThirty",
                   .before = thirty_dailies(),
                   .daily_day = kDay,
                   .daily_keep = 30,
                   .after = with(newest_dailies(29), {at("Novel", 0, "daily--" + kDay)})},
        RotateCase{.name = "DailyKeepDefaultsToThirty",
                   .before = thirty_dailies(),
                   .daily_day = kDay,
                   .after = with(newest_dailies(29), {at("Novel", 0, "daily--" + kDay)})},
        RotateCase{.name = "DailyKeepSevenDeletesTwentyFour",
                   .before = thirty_dailies(),
                   .daily_day = kDay,
                   .daily_keep = 7,
                   .after = with(newest_dailies(6), {at("Novel", 0, "daily--" + kDay)})},
        RotateCase{.name = "DailyKeepZeroKeepsOnlyTodays",
                   .before = thirty_dailies(),
                   .daily_day = kDay,
                   .daily_keep = 0,
                   .after = {at("Novel", 0, "daily--" + kDay)}},
        RotateCase{.name = "NoDailyStepForATaggedCopy",
                   .keep = 3,
                   .tag = "opened",
                   .daily_day = kDay,
                   .after = {at("Novel", 0, "opened")}},
        RotateCase{
            .name = "NoDailyStepWhenContentIsGiven", .content = "{}", .daily_day = kDay, .after = {at("Novel", 0)}},
        RotateCase{.name = "BlankDayFallsBackToTheRegularCopy", .daily_day = "   ", .after = {at("Novel", 0)}},
        RotateCase{.name = "DayCannotReachOutOfTheFolder",
                   .daily_day = "../../2023",
                   .after = {at("Novel", 0, "daily--..-..-2023")}},
        RotateCase{.name = "MissingSourceSkipsTheDailyStepToo", .on_disk = none, .daily_day = kDay, .result = "false"},
        // Projects whose file names look like other projects' backups.
        RotateCase{.name = "StemWithAMomentDoesNotPruneTheOtherProject",
                   .source = "Novel--1700000000000.qlmr",
                   .before = {at("Novel", -30, "1700000000000")},
                   .keep = 1,
                   .after = {at("Novel", -30, "1700000000000"), at("Novel-%2D1700000000000", 0)}},
        RotateCase{.name = "StemWithAnIdDoesNotPruneTheNamespacedProject",
                   .source = "Novel@c1a2b3c4.qlmr",
                   .before = {at("Novel@c1a2b3c4", -30)},
                   .keep = 1,
                   .after = {at("Novel@c1a2b3c4", -30), at("Novel%40c1a2b3c4", 0)}},
        RotateCase{.name = "HiddenLookingStemMakesNoHiddenFile", .source = ".qlmr.qlmr", .after = {at("%2Eqlmr", 0)}}),
    qm::test::CaseName());

// Leaves r.keep unset to check the request's own default, which has to keep ten rolling copies.
TEST(Rotate, RollingKeepDeletesExactlyTheOldestRollingCopy) {
    BackupShell shell;
    for (const auto& n : ten_rolling(1)) shell.put(n);
    // Far older than the rolling copies, so it would be the first to go if pruning ignored tags.
    shell.put(at("Novel", -9000, "opened"));
    write_text(shell.project("Novel.qlmr"), "{}");
    RotateRequest r;
    r.source = shell.project("Novel.qlmr").string();
    ASSERT_TRUE(*rotate_qlmr_backup(shell.env, r));
    EXPECT_FALSE(fs::exists(shell.backups() / at("Novel", -10 * 30))) << "the oldest of ten";
    EXPECT_TRUE(fs::exists(shell.backups() / at("Novel", -9 * 30)));
    EXPECT_TRUE(fs::exists(shell.backups() / at("Novel", -9000, "opened")));
    // Ten rolling copies plus the new one, minus the oldest, plus the "opened" copy makes eleven.
    EXPECT_EQ(shell.names().size(), 11u);
}

// "a:" sanitises to "a-", and "a-" before a label reads back as the tag "a":
// pruning goes by what the listing reads, or such copies would pile up.
TEST(Rotate, ATagEndingInAHyphenIsStillPrunedToItsKeep) {
    BackupShell shell;
    write_text(shell.project("Novel.qlmr"), "{}");
    RotateRequest r;
    r.source = shell.project("Novel.qlmr").string();
    r.keep = 2;
    r.tag = "a:";
    r.label = "b";
    // The clock moves on a minute after each call, so the four copies get different moments. With
    // a fixed clock each call would replace the same name and nothing would need pruning.
    for (int i = 0; i < 4; ++i, shell.now += kMinute) ASSERT_TRUE(*rotate_qlmr_backup(shell.env, r));
    // The tag "a-", the separator "--" and the label "b" join to "a---b". Copies are written at
    // minutes 0 to 3, and a keep of 2 leaves those of minutes 2 and 3.
    EXPECT_EQ(shell.names(), (Names{at("Novel", 2, "a---b"), at("Novel", 3, "a---b")}));
}

TEST(Rotate, AFailedWriteDeletesNothingAndSaysWhy) {
    BackupShell shell;
    shell.put(at("Novel", -30, "last"));
    write_text(shell.project("Novel.qlmr"), "{}");
    // Something that is not a file already holds the new copy's name.
    fs::create_directories(shell.backups() / at("Novel", 0, "last"));
    RotateRequest r;
    r.source = shell.project("Novel.qlmr").string();
    // With a keep of one, pruning would remove the 30-minute-old copy as soon as it ran. Its
    // survival shows that older copies are deleted only after the new one has been written.
    r.keep = 1;
    r.tag = "last";
    auto got = rotate_qlmr_backup(shell.env, r);
    ASSERT_FALSE(got.ok());
    EXPECT_NE(got.error().find("os error"), std::string::npos) << got.error();
    EXPECT_TRUE(fs::exists(shell.backups() / at("Novel", -30, "last"))) << "the only good copy stays";
}

TEST(Rotate, NoTemporaryFilesAreLeftBehind) {
    BackupShell shell;
    write_text(shell.project("Novel.qlmr"), "{}");
    RotateRequest r;
    r.source = shell.project("Novel.qlmr").string();
    r.daily_day = kDay;
    ASSERT_TRUE(*rotate_qlmr_backup(shell.env, r));
    // The day's copy exists by now, so the second call goes on to a rolling copy. That way both
    // kinds of write are checked for leftovers.
    shell.now += kGap20;
    ASSERT_TRUE(*rotate_qlmr_backup(shell.env, r));
    for (const auto& n : shell.names()) EXPECT_TRUE(n.ends_with(".qlmr")) << n;
    // One daily and one rolling copy. The count also catches a leftover whose name happens to end
    // in ".qlmr", which the loop above would let through.
    EXPECT_EQ(shell.names().size(), 2u);
}

TEST(Rotate, FailsWhenTheBackupFolderCannotBeMade) {
    BackupShell shell;
    // A regular file in the folder's place makes creating the folder fail even for a privileged
    // user, whom permission bits would not stop.
    write_text(shell.backups(), "a file where the folder belongs");
    write_text(shell.project("Novel.qlmr"), "{}");
    RotateRequest r;
    r.source = shell.project("Novel.qlmr").string();
    EXPECT_FALSE(rotate_qlmr_backup(shell.env, r).ok());
}

// Mirror folder: where the daily copy is also placed.
struct MirrorCase {
    const char* name;
    // How the mirror folder is given: "abs" is an existing folder; others
    // are the text passed as is, with "@" standing for the test's root.
    std::string mirror = "abs";
    // Makes the kMirrorFolder entry a link to another folder. It cannot be combined with
    // day_already_mirrored, because the earlier copy would then be written through the link and
    // the final check on that folder would fail.
    bool link_the_mirror_folder = false;
    // Puts an hour-old daily copy in the backup folder, so the rotation writes a rolling copy
    // instead, yet the day's mirror copy still has to be filled in.
    bool day_already_backed_up = false;
    bool day_already_mirrored = false;
    bool mirror_expected = false;
};

class Mirror : public testing::TestWithParam<MirrorCase> {};

// Runs a daily rotation with a mirror folder and checks the two destinations separately: the
// backup always has to succeed, while the mirror copy appears only in the rows that expect it.
TEST_P(Mirror, CopiesTheDayIntoTheChosenFolderOnlyWhenSafe) {
    const auto& c = GetParam();
    BackupShell shell;
    fs::path mirror = shell.root / "USB";
    fs::create_directories(mirror);
    fs::path elsewhere = shell.root / "elsewhere";
    fs::create_directories(elsewhere);
    if (c.link_the_mirror_folder) fs::create_directory_symlink(elsewhere, mirror / kMirrorFolder);
    // For this project the path ends in "Novel/Novel 2023-11-14.qlmr". The name holds the project
    // and the day but no moment, so there is room for one copy a day.
    fs::path copy = mirror / kMirrorFolder / "Novel" / ("Novel " + kDay + ".qlmr");
    // The text differs from today's, so reading the file back later tells an untouched copy from a
    // replaced one.
    if (c.day_already_mirrored) write_text(copy, "earlier");
    if (c.day_already_backed_up) shell.put(at("Novel", -60, "daily--" + kDay));
    write_text(shell.project("Novel.qlmr"), "today");

    std::string given = c.mirror == "abs" ? mirror.string() : c.mirror;
    // Only the "@" is replaced, so "@/nowhere" becomes the root followed by "/nowhere".
    if (given.starts_with("@")) given = shell.root.path().string() + given.substr(1);
    RotateRequest r;
    r.source = shell.project("Novel.qlmr").string();
    r.daily_day = kDay;
    r.mirror_dir = given;
    auto got = rotate_qlmr_backup(shell.env, r);
    ASSERT_TRUE(got.ok()) << got.error();
    // A mirror folder that is refused or missing changes neither the result nor the error state;
    // the answer concerns the backup folder alone.
    EXPECT_TRUE(*got);
    // The daily copy (or, when the day had one, a rolling copy) is kept
    // whatever became of the mirror.
    EXPECT_TRUE(
        fs::exists(shell.backups() / (c.day_already_backed_up ? at("Novel", 0) : at("Novel", 0, "daily--" + kDay))));
    if (c.mirror_expected) {
        EXPECT_EQ(read_text(copy), "today");
    } else if (c.day_already_mirrored) {
        EXPECT_EQ(read_text(copy), "earlier") << "nothing in the mirror is replaced";
    } else {
        EXPECT_FALSE(fs::exists(copy));
    }
    EXPECT_TRUE(fs::is_empty(elsewhere)) << "nothing is written through a link";
}

// ParentSteps names the existing USB folder by way of "..", so its refusal comes from the form of
// the path and not from a missing folder. RelativeFolder and EmptyText are likewise refused
// without an error.
INSTANTIATE_TEST_SUITE_P(
    Table, Mirror,
    testing::Values(
        MirrorCase{.name = "AbsoluteExistingFolder", .mirror_expected = true},
        MirrorCase{
            .name = "FillsInTheDayWhenTheDailyCopyExists", .day_already_backed_up = true, .mirror_expected = true},
        MirrorCase{.name = "DayAlreadyMirrored", .day_already_mirrored = true, .mirror_expected = false},
        MirrorCase{.name = "RelativeFolder", .mirror = "USB", .mirror_expected = false},
        MirrorCase{.name = "MissingFolder", .mirror = "@/nowhere", .mirror_expected = false},
        MirrorCase{.name = "EmptyText", .mirror = "", .mirror_expected = false},
        MirrorCase{.name = "ParentSteps", .mirror = "@/elsewhere/../USB", .mirror_expected = false},
        MirrorCase{.name = "MirrorFolderIsALink", .link_the_mirror_folder = true, .mirror_expected = false}),
    qm::test::CaseName());

// Two projects with the same file name but different container ids get separate daily backups, yet
// they share one mirror name.
TEST(Mirror, ProjectsWithOneFileNameShareTheMirrorFolderOncePerDay) {
    BackupShell shell;
    fs::path mirror = shell.root / "USB";
    fs::create_directories(mirror);
    write_text(shell.root / "a" / "Novel.qlmr", R"({"containerId":"aaaa1111"})");
    write_text(shell.root / "b" / "Novel.qlmr", R"({"containerId":"bbbb2222"})");
    // The order matters: "a" is mirrored first and takes the name, so the call for "b" has to
    // leave that file alone and still return true.
    for (const char* folder : {"a", "b"}) {
        RotateRequest r;
        r.source = (shell.root / folder / "Novel.qlmr").string();
        r.daily_day = kDay;
        r.mirror_dir = mirror.string();
        ASSERT_TRUE(*rotate_qlmr_backup(shell.env, r));
    }
    EXPECT_EQ(read_text(mirror / kMirrorFolder / "Novel" / ("Novel " + kDay + ".qlmr")),
              R"({"containerId":"aaaa1111"})");
    EXPECT_EQ(shell.names(),
              (Names{at("Novel@aaaa1111", 0, "daily--" + kDay), at("Novel@bbbb2222", 0, "daily--" + kDay)}));
}

TEST(Mirror, ACopyNameTakenByADanglingLinkIsLeftAlone) {
    BackupShell shell;
    fs::path folder = shell.root / "USB" / kMirrorFolder / "Novel";
    fs::create_directories(folder);
    // The link's target does not exist, so fs::exists() reports the name as free, and an ordinary
    // write would follow the link and create the target.
    fs::create_symlink(shell.root / "target-of-link.qlmr", folder / ("Novel " + kDay + ".qlmr"));
    write_text(shell.project("Novel.qlmr"), "today");
    // Called directly because the rotation does not pass on what became of the mirror. False with
    // no error means that nothing was copied.
    auto got = mirror_daily_copy((shell.root / "USB").string(), shell.project("Novel.qlmr"), kDay);
    ASSERT_TRUE(got.ok()) << got.error();
    EXPECT_FALSE(*got);
    EXPECT_FALSE(fs::exists(shell.root / "target-of-link.qlmr"));
}

// The name is derived from the file's stem and used as a single folder name, so it must not be
// empty, start with a dot or contain a separator.
TEST(Mirror, ProjectNameIsAFolderThatCannotClimbOrHide) {
    struct NameCase {
        std::string file, name;
    };
    // The stem of "...qlmr" is "..", which has nothing left once its leading dots are gone, so the
    // fallback "Project" is used; a stem that is not valid UTF-8 gets it too. Leading dots and
    // spaces go together, which turns ". .x" into "x". A run of colons shrinks to one hyphen, so
    // "::" gives "-".
    for (const auto& c : std::vector<NameCase>{{"/p/Novel.qlmr", "Novel"},
                                               {"/p/Act 1: Call.qlmr", "Act 1- Call"},
                                               {"/p/...qlmr", "Project"},
                                               {"/p/.hidden.qlmr", "hidden"},
                                               {"/p/. .x.qlmr", "x"},
                                               {"/p/::.qlmr", "-"},
                                               {"/p/\xFF.qlmr", "Project"}})
        EXPECT_EQ(mirror_project_name(c.file), c.name) << c.file;
}

}  // namespace
