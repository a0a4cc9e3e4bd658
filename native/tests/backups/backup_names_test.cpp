/*
 * Pins the naming scheme that lets backups be grouped without an index: which project, moment, tag
 * and label a file belongs to is read from its name alone. safe_segment cleans tags and labels,
 * group_stem makes a distinct prefix for each project, backup_file_name joins the pieces and
 * parse_backup_name splits them again. Because "--" is the separator, the first two must keep it
 * out of their results, and several tests write a name and read it back. The later tests apply the
 * scheme to real folders through read_backups, backups_summary_in and backups_dir.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include <nlohmann/json.hpp>

#include "backups/backup_names.h"
#include "backup_fixture.h"
#include "support/case_name.h"

namespace fs = std::filesystem;
using namespace qm::backups;
using qm::test::at;
using qm::test::BackupShell;
using qm::test::kT;

namespace {

using qm::test::PrintTo;

struct TextCase {
    const char* name;
    std::string in;
    std::string out;
};

class SafeSegment : public testing::TestWithParam<TextCase> {};

TEST_P(SafeSegment, MakesAPieceOfAFileNameWithoutTheSeparator) {
    const auto& c = GetParam();
    std::string got = safe_segment(c.in);
    EXPECT_EQ(got, c.out);
    // A "--" inside a tag or label would be taken for a separator when the name is parsed.
    EXPECT_EQ(got.find("--"), std::string::npos);
    EXPECT_EQ(got.find('/'), std::string::npos);
}

// A run of unwanted characters or hyphens folds into one hyphen, and outer spaces are trimmed
// first: "  --a---b--  " becomes "--a---b--", then "-a-b-". The cut to 40 counts characters: 20
// "a", two accented letters and 18 "b" make 40 characters in 42 bytes. It comes after trimming, so
// a result may end in a space. Literals are split after some \x escapes because a following "e"
// would be read as another hex digit.
INSTANTIATE_TEST_SUITE_P(
    Table, SafeSegment,
    testing::Values(
        TextCase{"ColonBecomesHyphen", "Act 1: The Call", "Act 1- The Call"}, TextCase{"SlashesFold", "a//b", "a-b"},
        TextCase{"OuterSpacesGoOuterHyphensStay", "  --a---b--  ", "-a-b-"}, TextCase{"OnlyPunctuation", "::", "-"},
        TextCase{"OnlySpaces", "   ", ""}, TextCase{"Empty", "", ""},
        TextCase{"FiftyCharactersKeepForty", std::string(50, 'x'), std::string(40, 'x')},
        TextCase{"CutCountsCharactersNotBytes", std::string(20, 'a') + "\xC3\xA9\xC3\xA9" + std::string(30, 'b'),
                 std::string(20, 'a') + "\xC3\xA9\xC3\xA9" + std::string(18, 'b')},
        TextCase{"CutMayEndOnASpace", std::string(39, 'x') + " yz", std::string(39, 'x') + " "},
        TextCase{"UnicodeLettersAndNumbersStay",
                 "Caf\xC3\xA9 Stra\xC3\x9F"
                 "e \xC2\xB2 \xE6\x97\xA5\xE6\x9C\xAC",
                 "Caf\xC3\xA9 Stra\xC3\x9F"
                 "e \xC2\xB2 \xE6\x97\xA5\xE6\x9C\xAC"},
        TextCase{"DotsAndUnderscoresStay", "v1.2_final", "v1.2_final"},
        TextCase{"ParentFolderCannotClimb", "../../etc/passwd", "..-..-etc-passwd"},
        TextCase{"NulAndControlCharacters", std::string("a\0b\tc\n", 6), "a-b-c-"},
        TextCase{"EmojiIsNotALetter", "Fin \xF0\x9F\x8E\x89", "Fin -"},
        TextCase{"TabsAreNotKeptAsSpace", "\tx\t", "-x-"},
        TextCase{"IllFormedBytesBecomeHyphens", "ok\xFF\xFE", "ok-"}),
    qm::test::CaseName());

struct GroupCase {
    const char* name;
    std::string stem;
    // The raw container id; group_stem itself shortens it.
    std::optional<std::string> container;
    std::string group;
};

class GroupStem : public testing::TestWithParam<GroupCase> {};

TEST_P(GroupStem, JoinsStemAndShortContainerId) {
    const auto& c = GetParam();
    EXPECT_EQ(group_stem(c.stem, c.container), c.group);
}

// The id keeps its first eight ASCII letters and digits, so "c-1a2b-3c4d-5e6f" gives "c1a2b3c4";
// if none remain, no "@" is added. In the stem, "@" becomes "%40" and "%" becomes "%25", so a stem
// that already looks escaped, "a%40b", turns into "a%2540b" and stays distinct. The second hyphen
// of a pair and a trailing hyphen become "%2D", which keeps "--" out of the stem. Only a leading
// dot is escaped, hence "%2E." for "..".
INSTANTIATE_TEST_SUITE_P(
    Table, GroupStem,
    testing::Values(GroupCase{"ShortIdTakesFirstEightAsciiAlnum", "Novel", "c-1a2b-3c4d-5e6f", "Novel@c1a2b3c4"},
                    GroupCase{"NoContainer", "Novel", std::nullopt, "Novel"},
                    GroupCase{"ContainerWithoutAlnum", "Novel", "----", "Novel"},
                    GroupCase{"EmptyContainer", "Novel", "", "Novel"},
                    GroupCase{"NonAsciiSkippedInId", "Novel",
                              "\xC3\xA9"
                              "ab",
                              "Novel@ab"},
                    GroupCase{"OrdinaryStemsKeptAsTheyAre", "Caf\xC3\xA9 Act-One v1.2", "x",
                              "Caf\xC3\xA9 Act-One v1.2@x"},
                    GroupCase{"AtSignInStemEscaped", "Novel@c1a2b3c4", std::nullopt, "Novel%40c1a2b3c4"},
                    GroupCase{"PercentEscapedSoEscapesCannotCollide", "a%40b", std::nullopt, "a%2540b"},
                    GroupCase{"DoubleHyphenEscaped", "Novel--1700000000000", std::nullopt, "Novel-%2D1700000000000"},
                    GroupCase{"TrailingHyphenEscaped", "Draft-", std::nullopt, "Draft%2D"},
                    GroupCase{"LoneHyphen", "-", std::nullopt, "%2D"},
                    GroupCase{"LeadingDotEscaped", ".hidden", std::nullopt, "%2Ehidden"},
                    GroupCase{"DotDot", "..", std::nullopt, "%2E."}),
    qm::test::CaseName());

// Projects that would share one group stem if stems were taken literally, and
// so prune and delete each other's copies.
TEST(GroupStem, DifferentProjectsNeverShareAGroup) {
    struct Project {
        std::string stem;
        std::optional<std::string> container;
    };
    // The two long stems differ only after 150 bytes, so shortening them by a plain cut within
    // that head would make them equal.
    std::string long_head(150, 'L');
    // The entries are chosen to collide under weaker rules. "Novel" with an id and a project
    // literally named "Novel@c1a2b3c4" would join to the same text, and "Novel-" would equal
    // "Novel%2D" if the percent sign were not escaped as well.
    std::vector<Project> projects{{"Novel", "c1a2b3c4"},
                                  {"Novel@c1a2b3c4", std::nullopt},
                                  {"Novel", std::nullopt},
                                  {"a@b", std::nullopt},
                                  {"a%40b", std::nullopt},
                                  {"Novel--1700000000000", std::nullopt},
                                  {"Novel-", std::nullopt},
                                  {"Novel%2D", std::nullopt},
                                  {long_head + "one", std::nullopt},
                                  {long_head + "two", std::nullopt}};
    std::map<std::string, size_t> seen;
    for (size_t i = 0; i < projects.size(); ++i) {
        std::string g = group_stem(projects[i].stem, projects[i].container);
        // On a clash emplace keeps the earlier entry and returns it, so the failure message can
        // name both projects.
        auto [it, fresh] = seen.emplace(g, i);
        EXPECT_TRUE(fresh) << projects[i].stem << " shares " << g << " with " << projects[it->second].stem;
        // Every name of the project reads back as the project's own.
        auto parsed = parse_backup_name(backup_file_name(g, kT, std::nullopt, std::nullopt));
        ASSERT_TRUE(parsed.has_value()) << g;
        // The group must survive the trip through a file name unchanged, since listing and
        // deletion find a project's copies by this parsed value.
        EXPECT_EQ(parsed->group_stem, g);
    }
}

TEST(GroupStem, LongStemsAndLabelsStillMakeFileNamesThatFit) {
    std::string cjk;
    for (int i = 0; i < 100; ++i) cjk += "\xE6\x97\xA5";  // 300 bytes
    std::string group = group_stem(cjk, "c1a2b3c4");
    // The 9 bytes are the "@" and the eight characters of the short id; the limit itself covers
    // only the stem.
    EXPECT_LE(group.size(), kMaxStemBytes + 9);
    // The label keeps 40 of the 100 characters, which is 120 bytes at three bytes each, so the
    // pieces are all near their longest.
    std::string label = safe_segment(cjk), tag = safe_segment(std::string(40, 't'));
    // UINT64_MAX has 20 digits, the longest moment a name can hold.
    std::string name = backup_file_name(group, UINT64_MAX, tag, label);
    EXPECT_LE(name.size(), kMaxFileNameBytes);
    auto parsed = parse_backup_name(name);
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(parsed->group_stem, group);
    EXPECT_EQ(parsed->ts_ms, UINT64_MAX);
    EXPECT_EQ(parsed->tag, tag);
    ASSERT_TRUE(parsed->label.has_value());
    // backup_file_name may shorten the label to fit, but what remains has to be its beginning. A
    // cut through the middle of a character would already fail above, because ill-formed text does
    // not parse.
    EXPECT_TRUE(label.starts_with(*parsed->label)) << "the label is cut, never garbled";
}

struct ContainerCase {
    const char* name;
    std::string text;
    std::optional<std::string> id;
};

class ContainerOf : public testing::TestWithParam<ContainerCase> {};

TEST_P(ContainerOf, ReadsOnlyANonEmptyTopLevelString) { EXPECT_EQ(container_of(GetParam().text), GetParam().id); }

// The text must be valid JSON to its very end: trailing words or a truncated array give no id,
// even though the id came first. For a repeated key the last value decides, so "a" followed by 7
// gives no id instead of falling back to "a". Ids inside boards or other nested objects do not
// count.
INSTANTIATE_TEST_SUITE_P(
    Table, ContainerOf,
    testing::Values(ContainerCase{"String", R"({"version":3,"containerId":"c-1a2b","boards":[{"containerId":"no"}]})",
                                  "c-1a2b"},
                    ContainerCase{"Number", R"({"containerId":42})", std::nullopt},
                    ContainerCase{"Null", R"({"containerId":null})", std::nullopt},
                    ContainerCase{"Empty", R"({"containerId":""})", std::nullopt},
                    ContainerCase{"ObjectValue", R"({"containerId":{"id":"x"}})", std::nullopt},
                    ContainerCase{"Missing", R"({"boards":[]})", std::nullopt},
                    ContainerCase{"OnlyNested", R"({"meta":{"containerId":"deep"}})", std::nullopt},
                    ContainerCase{"TopLevelArray", R"([{"containerId":"x"}])", std::nullopt},
                    ContainerCase{"NotJson", "not json", std::nullopt},
                    ContainerCase{"TrailingText", R"({"containerId":"x"} trailing)", std::nullopt},
                    ContainerCase{"Truncated", R"({"containerId":"x","boards":[)", std::nullopt},
                    ContainerCase{"RepeatedKeyLastCounts", R"({"containerId":"a","containerId":"b"})", "b"},
                    ContainerCase{"RepeatedKeyLastIsNotText", R"({"containerId":"a","containerId":7})", std::nullopt}),
    qm::test::CaseName());

// Large texts' answers are remembered; a text of the same size that differs
// anywhere is read afresh.
TEST(ContainerOf, LargeTextsAnswerForTheirOwnContentEveryTime) {
    // 200 KiB of filler, meant to make the text large enough for its answer to be remembered.
    const std::string padding(200 * 1024, 'x');
    // Ids of four letters and tails of one character keep every variant the same size, so size
    // alone cannot tell them apart.
    auto project = [&](const std::string& id, const std::string& tail) {
        return R"({"containerId":")" + id + R"(","prose":")" + padding + "\"" + tail;
    };
    const std::string valid = project("aaaa", "}");
    // The order matters: each changed text follows a read of the valid one, when a remembered
    // answer could wrongly be reused, and the last step returns to the valid text after a failed
    // read.
    const struct {
        const char* what;
        std::string text;
        std::optional<std::string> id;
    } steps[] = {
        {"first read", valid, "aaaa"},
        {"read again", valid, "aaaa"},
        {"another id, same size", project("bbbb", "}"), "bbbb"},
        {"broken at the end, same size", project("aaaa", " "), std::nullopt},
        {"the first text once more", valid, "aaaa"},
    };
    for (const auto& step : steps) EXPECT_EQ(container_of(step.text), step.id) << step.what;
}

struct NameCase {
    const char* name;
    std::string file;
    // When this is false the test stops after checking that nothing was parsed, and the fields
    // below are placeholders.
    bool backup;
    std::string group;
    uint64_t ts;
    std::optional<std::string> tag;
    std::optional<std::string> label;
};

class ParseBackupName : public testing::TestWithParam<NameCase> {};

TEST_P(ParseBackupName, FindsGroupMomentTagAndLabel) {
    const auto& c = GetParam();
    auto p = parse_backup_name(c.file);
    // Has to be an ASSERT: if parsing wrongly failed or succeeded, comparing the fields would make
    // no sense.
    ASSERT_EQ(p.has_value(), c.backup);
    if (!p) return;
    EXPECT_EQ(p->group_stem, c.group);
    EXPECT_EQ(p->ts_ms, c.ts);
    EXPECT_EQ(p->tag, c.tag);
    EXPECT_EQ(p->label, c.label);
}

const std::optional<std::string> none;

// A moment needs at least 13 digits and must be followed by the extension or a separator: 12
// digits fail, 14 pass, and twenty nines exceed the 64-bit range. Earlier "--" pairs belong to the
// group, as in "My--Draft", and those after the tag belong to the label, as in "a--b". An empty
// tag reads as none, so "----x" after the moment is an empty tag with label "x", while "---" is a
// separator and the tag "-". The extension is matched case-sensitively.
INSTANTIATE_TEST_SUITE_P(
    Table, ParseBackupName,
    testing::Values(
        NameCase{"Rolling", "Novel--1700000000000.qlmr", true, "Novel", kT, none, none},
        NameCase{"TaggedWithLabel", "Novel@c1a2b3c4--1700000000000--clear-track--Act 1- The Call.qlmr", true,
                 "Novel@c1a2b3c4", kT, "clear-track", "Act 1- The Call"},
        NameCase{"EmptyTagWithLabel", "Novel--1700000000000----x.qlmr", true, "Novel", kT, none, "x"},
        NameCase{"EmptyTag", "Novel--1700000000000--.qlmr", true, "Novel", kT, none, none},
        NameCase{"LabelKeepsLaterSeparators", "N--1700000000000--t--a--b.qlmr", true, "N", kT, "t", "a--b"},
        NameCase{"TagOfOneHyphen", "N--1700000000000---.qlmr", true, "N", kT, "-", none},
        NameCase{"ThirteenZeros", "N--0000000000000.qlmr", true, "N", 0, none, none},
        NameCase{"LongerMomentsAfter2286", "N--17000000000000--last.qlmr", true, "N", 17'000'000'000'000, "last", none},
        NameCase{"DoubleHyphenInsideOldStem", "My--Draft--1700000000000.qlmr", true, "My--Draft", kT, none, none},
        NameCase{"HyphenEndingOldStem", "Novel---1700000000000.qlmr", true, "Novel-", kT, none, none},
        NameCase{"NonAsciiStem", "Caf\xC3\xA9--1700000000000.qlmr", true, "Caf\xC3\xA9", kT, none, none},
        NameCase{"ShortMoment", "Novel--17x.qlmr", false, "", 0, none, none},
        NameCase{"NoMoment", "Novel--.qlmr", false, "", 0, none, none},
        NameCase{"TwelveDigits", "Novel--170000000000.qlmr", false, "", 0, none, none},
        NameCase{"DigitsRunIntoText", "Novel--1700000000000x.qlmr", false, "", 0, none, none},
        NameCase{"Overflow", "Novel--99999999999999999999.qlmr", false, "", 0, none, none},
        NameCase{"UpperCaseExtension", "Novel--1700000000000.QLMR", false, "", 0, none, none},
        NameCase{"OtherExtension", "Novel--1700000000000.qlmr.saving.tmp", false, "", 0, none, none},
        NameCase{"NothingBeforeSeparator", "--1700000000000.qlmr", false, "", 0, none, none},
        NameCase{"IllFormedText", "Nov\xFF--1700000000000.qlmr", false, "", 0, none, none},
        NameCase{"PlainProjectFile", "Novel.qlmr", false, "", 0, none, none}),
    qm::test::CaseName());

TEST(BackupFileName, WritesTheFourFormsAndReadsThemBack) {
    struct FormCase {
        std::optional<std::string> tag, label;
        uint64_t ts;
        std::string name;
    };
    // A label is written only behind a tag; without one it is dropped, since its text would land
    // in the tag's place. Small moments are padded to 13 digits, 42 becoming 0000000000042,
    // because the parser refuses shorter ones.
    for (const auto& c : std::vector<FormCase>{
             {none, none, kT, "G--1700000000000.qlmr"},
             {"opened", none, kT, "G--1700000000000--opened.qlmr"},
             {"clear-track", "Act 1- The Call", kT, "G--1700000000000--clear-track--Act 1- The Call.qlmr"},
             {"daily", "2023-11-14", kT, "G--1700000000000--daily--2023-11-14.qlmr"},
             {none, "dropped", kT, "G--1700000000000.qlmr"},
             {none, none, 0, "G--0000000000000.qlmr"},
             {none, none, 42, "G--0000000000042.qlmr"}}) {
        std::string name = backup_file_name("G", c.ts, c.tag, c.label);
        EXPECT_EQ(name, c.name);
        auto p = parse_backup_name(name);
        ASSERT_TRUE(p.has_value()) << name;
        EXPECT_EQ(p->ts_ms, c.ts);
        EXPECT_EQ(p->tag, c.tag);
        // Expects the label back only where a tag was given, matching the dropped label in the
        // table.
        EXPECT_EQ(p->label, c.tag ? c.label : none);
    }
}

// Compares the dumped text instead of parsed JSON, so a change in key order fails too. A missing
// tag or label appears as null; its key is not left out.
TEST(BackupRecords, JsonKeysInTheirFixedOrder) {
    BackupEntry e{"/d/Backups/N--1700000000000.qlmr", kT, std::nullopt, std::nullopt, 12};
    EXPECT_EQ(
        to_json(e).dump(),
        R"({"path":"/d/Backups/N--1700000000000.qlmr","ts_ms":1700000000000,"tag":null,"label":null,"bytes":12})");
    e.tag = "clear-track";
    e.label = "x";
    EXPECT_EQ(
        to_json(e).dump(),
        R"({"path":"/d/Backups/N--1700000000000.qlmr","ts_ms":1700000000000,"tag":"clear-track","label":"x","bytes":12})");
    EXPECT_EQ(to_json(ProjectBackups{"Novel@a1b2c3d4", 3, 99, kT}).dump(),
              R"({"stem":"Novel@a1b2c3d4","count":3,"bytes":99,"newest_ts_ms":1700000000000})");
}

TEST(ReadBackups, ListsExactlyOneGroupNewestFirst) {
    BackupShell shell;
    shell.put(at("Novel", -30));
    shell.put(at("Novel", -10, "opened"));
    shell.put(at("Novel", -20, "clear-track--Act 1"));
    shell.put(at("Novel@a1b2c3d4", 0));
    shell.put(at("Novella", 0));
    shell.put(at("My--Draft", 0));
    // The first 20 characters are "Novel--1700000000000" (5 + 2 + 13), so only the upper-case
    // extension makes this name invalid.
    shell.put(at("Novel", 0).substr(0, 20) + ".QLMR");
    shell.put("Novel--notes.qlmr");
    shell.put("Novel.qlmr");
    fs::create_directories(shell.backups() / at("Novel", 5));  // a folder is not a backup
    // The link points to a file that was never created, and its minute 6 would put it first in the
    // list if links were accepted.
    fs::create_symlink(shell.project("elsewhere.qlmr"), shell.backups() / at("Novel", 6));

    auto entries = read_backups(shell.backups(), "Novel");
    std::vector<std::string> names;
    for (const auto& e : entries) names.push_back(fs::path(e.path).filename().string());
    EXPECT_EQ(names, (std::vector<std::string>{at("Novel", -10, "opened"), at("Novel", -20, "clear-track--Act 1"),
                                               at("Novel", -30)}));
    // Paths are the folder as passed in plus the file name, with no links resolved.
    EXPECT_EQ(entries[0].path, (shell.backups() / at("Novel", -10, "opened")).string());
    EXPECT_EQ(entries[0].tag, "opened");
    EXPECT_EQ(entries[1].label, "Act 1");
    // put writes the file's own name as its content when none is given, so the size equals the
    // length of the name.
    EXPECT_EQ(entries[2].bytes, at("Novel", -30).size());

    // Here the group is matched exactly: "Novel" does not bring in "Novel@a1b2c3d4", unlike
    // list_backups without a container id.
    EXPECT_EQ(read_backups(shell.backups(), "Novel@a1b2c3d4").size(), 1u);
    EXPECT_EQ(read_backups(shell.backups(), "My").size(), 0u) << "My--Draft is a project of its own";
    // A folder that does not exist yet is the same as one without backups.
    EXPECT_TRUE(read_backups(shell.root / "missing", "Novel").empty());
}

TEST(ReadBackups, EqualMomentsKeepAStableOrderAndAllAppear) {
    BackupShell shell;
    // Names that differ only in their tag share one moment, so dropping entries with an equal
    // moment would show up in the count.
    for (const char* tag : {"a", "b", "c", "d"}) shell.put(at("N", 0, tag));
    auto entries = read_backups(shell.backups(), "N");
    ASSERT_EQ(entries.size(), 4u);
    for (const auto& e : entries) EXPECT_EQ(e.ts_ms, kT);
}

TEST(BackupsSummary, OneRowPerGroupNewestFirstTiesInByteOrder) {
    BackupShell shell;
    // Content of 5 and 3 bytes gives the group's sum of 8 checked below.
    shell.put(at("Novel", -60), "12345");
    shell.put(at("Novel", -5, "last"), "123");
    shell.put(at("Novel@a1b2c3d4", -5));
    shell.put(at("Alpha", -5));
    shell.put(at("Old", -9000));
    shell.put(at("My--Draft", -100));
    shell.put("notes.txt");
    // The "x" right after the digits makes this no backup, so it must not add to the "Novel"
    // count.
    shell.put("Novel--1700000000000x.qlmr");

    auto rows = backups_summary_in(shell.backups());
    std::vector<std::string> stems;
    for (const auto& r : rows) stems.push_back(r.stem);
    // Alpha, Novel and Novel@a1b2c3d4 all have their newest copy at minute -5, and the tie is
    // settled by the bytes of the stem; a stem comes before a longer one that begins with it. The
    // older Novel copy at minute -60 does not affect the group's place.
    EXPECT_EQ(stems, (std::vector<std::string>{"Alpha", "Novel", "Novel@a1b2c3d4", "My--Draft", "Old"}));
    EXPECT_EQ(rows[1].count, 2u);
    EXPECT_EQ(rows[1].bytes, 8u);
    // The newest copy decides, here 1699999700000, whichever order the files were read in.
    EXPECT_EQ(rows[1].newest_ts_ms, kT - 5 * qm::test::kMinute);
    EXPECT_TRUE(backups_summary_in(shell.root / "missing").empty());
}

TEST(BackupsDir, CreatesTheFolderOrSaysWhyNot) {
    BackupShell shell;
    // The shell has no Backups folder at this point, so the call itself has to create it.
    auto dir = backups_dir(shell.env);
    ASSERT_TRUE(dir.ok()) << dir.error();
    EXPECT_EQ(*dir, shell.backups());
    EXPECT_TRUE(fs::is_directory(*dir));

    BackupShell blocked;
    // A regular file occupies the folder's path, so creating the directory cannot succeed and an
    // error must come back.
    qm::test::write_text(blocked.backups(), "a file where the folder belongs");
    EXPECT_FALSE(backups_dir(blocked.env).ok());

    BackupShell lost;
    lost.env.app_dir = []() -> qm::Result<fs::path> {
        return qm::make_error("no data folder");
    };
    // The message from app_dir is passed on unchanged, whereas list_backups and backups_summary
    // turn the same failure into an empty result.
    EXPECT_EQ(backups_dir(lost.env).error(), "no data folder");
}

}  // namespace
