/*
 * Runs the writer of .scriv package folders on real temporary folders and compares the whole tree
 * on disk afterwards. The new package is built under a sibling name ending in `.saving.tmp`, the
 * old one is set aside under `.replaced.tmp`, and renames swap the two. The tests hold the writer
 * to one rule: a run leaves either exactly the new contents or the old state, and neither sibling
 * stays behind. The last two tests reach the writer through the command table, where the arguments
 * are parsed and the target is checked against the page's scope.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "exchange/exchange_commands.h"
#include "exchange/package_writer.h"
#include "platform/fs_scope.h"
#include "platform/path_grants.h"
#include "support/as_other_user.h"
#include "support/call.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;
using qm::Status;
using qm::exchange::PackageFile;
using qm::exchange::write_scriv_package;
using qm::test::TempDir;
using qm::test::write_text;

namespace {

using Tree = std::map<std::string, std::string>;

// Everything under `root`, relative, folders marked with a trailing "/",
// links as "-> target"; links are listed, never followed.
Tree tree_of(const fs::path& root) {
    Tree t;
    std::error_code ec;
    // A missing root gives an empty tree, so a test can compare with Tree{} when nothing may have
    // been written. The iterator below would throw on it.
    if (!fs::exists(fs::symlink_status(root, ec))) return t;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
        std::string rel = fs::relative(it->path(), root).string();
        // Links have to be tested first: is_directory follows them, so a link to a folder would
        // otherwise be listed as a folder.
        if (it->is_symlink())
            t[rel] = "-> " + fs::read_symlink(it->path()).string();
        else if (it->is_directory())
            t[rel + "/"] = "";
        else
            t[rel] = qm::test::read_text(it->path());
    }
    return t;
}

// An existing package the tests try to overwrite.
const std::vector<PackageFile> kOldPackage = {
    {"Novel.scrivx", "<old project/>"},
    {"Files/Data/OLD/content.rtf", "{\\rtf1 old}"},
    {"Files/Settings/", ""},
};
// "Files/" and "Files/Data/" are not entries of kOldPackage. They appear because the writer
// creates the parents of a file, and they belong to what has to survive a failed overwrite.
const Tree kOldTree = {
    {"Files/", ""},          {"Files/Data/", ""},
    {"Files/Data/OLD/", ""}, {"Files/Data/OLD/content.rtf", "{\\rtf1 old}"},
    {"Files/Settings/", ""}, {"Novel.scrivx", "<old project/>"},
};

void expect_no_leftovers(const fs::path& dir, const std::string& name, const std::string& label) {
    // symlink_status looks at the name itself, so even a dangling link under it counts as a
    // leftover. A plain exists would follow the link and report nothing there.
    EXPECT_FALSE(fs::exists(fs::symlink_status(dir / (name + ".saving.tmp")))) << label;
    EXPECT_FALSE(fs::exists(fs::symlink_status(dir / (name + ".replaced.tmp")))) << label;
}

TEST(PackageWriter, AcceptsOnlyAbsoluteScrivTargets) {
    struct TargetCase {
        std::string path;     // "@/" stands for the test's folder
        std::string error;    // empty: written
        const char* created;  // what appears in the folder on success
    };
    // The extension matches in any mix of cases, the folder keeps the case it was given, and a
    // trailing slash is dropped. ".scriv" alone is refused because no name comes before the
    // extension. The row with a NUL gives its length, 14, because the literal would otherwise end
    // after "@/Nov".
    for (const auto& c : std::vector<TargetCase>{
             {"@/Novel.scriv", "", "Novel.scriv"},
             {"@/Novel.SCRIV", "", "Novel.SCRIV"},
             {"@/Novel.ScRiV", "", "Novel.ScRiV"},
             {"@/my.novel.scriv/", "", "my.novel.scriv"},
             {"@/Novel.scrivx", "not a .scriv path", nullptr},
             {"@/Novel", "not a .scriv path", nullptr},
             {"@/.scriv", "not a .scriv path", nullptr},
             {"@/Novel.scriv.bak", "not a .scriv path", nullptr},
             {"Novel.scriv", "not a .scriv path", nullptr},
             {"./Novel.scriv", "not a .scriv path", nullptr},
             {std::string("@/Nov\0el.scriv", 14), "not a .scriv path", nullptr},
             {"/", "not a .scriv path", nullptr},
         }) {
        TempDir dir;
        std::string path = c.path;
        // substr(1) keeps the slash: in a folder /tmp/t, "@/Novel.scriv" becomes
        // "/tmp/t/Novel.scriv". The relative rows and "/" go through as they are.
        if (path.rfind("@/", 0) == 0) path = dir.path().string() + path.substr(1);
        Status s = write_scriv_package(path, {{"a.txt", "x"}});
        if (c.error.empty()) {
            ASSERT_TRUE(s.ok()) << c.path << ": " << s.error();
            // Comparing the whole test folder instead of the target alone also proves that no
            // sibling was left next to it.
            EXPECT_EQ(tree_of(dir.path()),
                      (Tree{{std::string(c.created) + "/", ""}, {std::string(c.created) + "/a.txt", "x"}}))
                << c.path;
        } else {
            EXPECT_EQ(s.error(), c.error) << c.path;
            // A refused target must leave the folder untouched, so the path check has to come
            // before anything is created.
            EXPECT_TRUE(tree_of(dir.path()).empty()) << c.path;
        }
    }
}

TEST(PackageWriter, WritesTheEntriesAsListed) {
    struct WriteCase {
        const char* name;
        std::vector<PackageFile> files;
        Tree expected;
    };
    // A trailing slash makes an entry a folder, and its content is then not written anywhere. In
    // the row with the repeated path, the first text is longer than the second, so bytes left over
    // from it would show if the file were not cut to its new length.
    for (const auto& c : std::vector<WriteCase>{
             {"no entries make an empty package", {}, {}},
             {"folder entry and a file that needs new folders",
              {{"Files/Data/", "ignored"}, {"Files/Data/X/content.rtf", "{\\rtf1 hi}"}},
              {{"Files/", ""}, {"Files/Data/", ""}, {"Files/Data/X/", ""}, {"Files/Data/X/content.rtf", "{\\rtf1 hi}"}}},
             {"a dot between names is dropped",
              {{"Files/./notes.txt", "n"}, {"Docs/./", ""}},
              {{"Files/", ""}, {"Files/notes.txt", "n"}, {"Docs/", ""}}},
             {"a repeated path keeps the last content",
              {{"a.txt", "first, longer"}, {"a.txt", "second"}},
              {{"a.txt", "second"}}},
             {"text is written as its UTF-8 bytes",
              {{"caf\xC3\xA9.txt", "na\xC3\xAFve \xE2\x80\x94 ok"}, {"empty.txt", ""}},
              {{"caf\xC3\xA9.txt", "na\xC3\xAFve \xE2\x80\x94 ok"}, {"empty.txt", ""}}},
         }) {
        TempDir dir;
        fs::path target = dir / "Novel.scriv";
        Status s = write_scriv_package(target.string(), c.files);
        ASSERT_TRUE(s.ok()) << c.name << ": " << s.error();
        EXPECT_TRUE(fs::is_directory(target)) << c.name;
        EXPECT_EQ(tree_of(target), c.expected) << c.name;
        expect_no_leftovers(dir.path(), "Novel.scriv", c.name);
    }
}

TEST(PackageWriter, RefusesEntriesThatCouldLeaveThePackage) {
    // The rule goes by the form of a path, not by where it ends up: "Files/.." would stay inside
    // the package and is still refused. A leading "." is refused too, while one between names is
    // merely dropped. The last row has 25 characters including its NUL; without the explicit
    // length it would shrink to the harmless "Files/a".
    const std::vector<std::string> unsafe = {
        "../escape.txt",
        "Files/../../escape.txt",
        "Files/..",
        "..",
        "/etc/escape.txt",
        "/",
        "./a.txt",
        "./",
        ".",
        "",
        "Files//a.txt",
        "Files//",
        std::string("Files/a\0/../../escape.txt", 25),
    };
    // Each entry runs twice, because a refusal has two outcomes to keep: no package at all where
    // there was none, and the old tree where there was one.
    enum class Before { Nothing, OldPackage };
    for (const std::string& entry : unsafe) {
        for (Before before : {Before::Nothing, Before::OldPackage}) {
            TempDir dir;
            // The package sits one level down, in "work", so that an entry climbing one or two
            // levels out of it would still land inside the test's folder, where the count below
            // finds it.
            fs::path target = dir / "work" / "Novel.scriv";
            fs::create_directories(target.parent_path());
            if (before == Before::OldPackage) {
                ASSERT_TRUE(write_scriv_package(target.string(), kOldPackage).ok());
            }
            // A good entry first, so the refusal comes half-way through.
            Status s = write_scriv_package(target.string(), {{"Novel.scrivx", "<new/>"}, {entry, "x"}});
            EXPECT_EQ(s.error(), "unsafe path in package: " + entry) << entry;
            EXPECT_EQ(tree_of(target), before == Before::OldPackage ? kOldTree : Tree{}) << entry;
            Tree everything = tree_of(dir.path());
            EXPECT_EQ(everything.count("escape.txt") + everything.count("work/escape.txt"), 0u) << entry;
            expect_no_leftovers(target.parent_path(), "Novel.scriv", entry);
        }
    }
}

TEST(PackageWriter, OverwritingLeavesExactlyTheNewContents) {
    TempDir dir;
    fs::path target = dir / "Novel.scriv";
    ASSERT_TRUE(write_scriv_package(target.string(), kOldPackage).ok());
    ASSERT_EQ(tree_of(target), kOldTree);
    // The new list names neither OLD nor Files/Settings/, so both must disappear: an overwrite
    // replaces the package and does not merge into it.
    Status s = write_scriv_package(target.string(),
                                   {{"Novel.scrivx", "<new/>"}, {"Files/Data/NEW/content.rtf", "new"}});
    ASSERT_TRUE(s.ok()) << s.error();
    EXPECT_EQ(tree_of(target), (Tree{{"Novel.scrivx", "<new/>"},
                                     {"Files/", ""},
                                     {"Files/Data/", ""},
                                     {"Files/Data/NEW/", ""},
                                     {"Files/Data/NEW/content.rtf", "new"}}));
    expect_no_leftovers(dir.path(), "Novel.scriv", "overwrite");
}

TEST(PackageWriter, ClearsWhateverAnInterruptedRunLeftBehind) {
    struct LeftoverCase {
        const char* name;
        void (*plant)(const fs::path& dir, const fs::path& outside);
    };
    // Each row puts something in the way under one of the two sibling names. The links to
    // `outside` are the delicate ones: clearing them must remove the link itself, since following
    // it would delete keep.txt. For the dangling link, "gone" is not created, so a check that
    // follows links would take the name for free although it is occupied.
    for (const auto& c : std::vector<LeftoverCase>{
             {"staging folder with files",
              [](const fs::path&d, const fs::path&) {
                  write_text(d / "Novel.scriv.saving.tmp" / "Files" / "Data" / "STALE" / "content.rtf", "stale");
              }},
             {"staging name taken by a file",
              [](const fs::path&d, const fs::path&) {
                  write_text(d / "Novel.scriv.saving.tmp", "stale");
              }},
             {"staging name is a link to another folder",
              [](const fs::path&d, const fs::path&outside) {
                  fs::create_directory_symlink(outside, d / "Novel.scriv.saving.tmp");
              }},
             {"staging name is a dangling link",
              [](const fs::path&d, const fs::path&) {
                  fs::create_symlink(d / "gone", d / "Novel.scriv.saving.tmp");
              }},
             {"set-aside folder with files",
              [](const fs::path&d, const fs::path&) {
                  write_text(d / "Novel.scriv.replaced.tmp" / "old.txt", "stale");
              }},
             {"set-aside name is a link to another folder",
              [](const fs::path&d, const fs::path&outside) {
                  fs::create_directory_symlink(outside, d / "Novel.scriv.replaced.tmp");
              }},
         }) {
        TempDir dir;
        fs::path work = dir / "work";
        fs::path outside = dir / "outside";
        write_text(outside / "keep.txt", "keep");
        fs::path target = work / "Novel.scriv";
        // "work" may not exist yet, so this write also depends on the writer creating missing
        // parent folders. The old package is needed because the set-aside name comes into play
        // only when something is being replaced.
        ASSERT_TRUE(write_scriv_package(target.string(), kOldPackage).ok());
        c.plant(work, outside);

        Status s = write_scriv_package(target.string(), {{"b.txt", "new"}});
        ASSERT_TRUE(s.ok()) << c.name << ": " << s.error();
        EXPECT_EQ(tree_of(target), (Tree{{"b.txt", "new"}})) << c.name;
        EXPECT_EQ(tree_of(outside), (Tree{{"keep.txt", "keep"}})) << c.name;
        expect_no_leftovers(work, "Novel.scriv", c.name);
    }
}

TEST(PackageWriter, AFailureHalfWayKeepsTheOldPackage) {
    // A rename that fails on its n-th call, to reach the swap's failures.
    auto failing_rename = [](int fail_on, int* calls) {
        // Only the chosen call fails, and the others reach the real rename. With fail_on 2, the
        // old package is moved aside, moving the new one in fails, and a later call can still
        // bring the old one back.
        return [fail_on, calls](const fs::path& from, const fs::path& to) -> Status {
            if (++*calls == fail_on) return qm::make_error("Device or resource busy (os error 16)");
            return qm::exchange::rename_path(from, to);
        };
    };
    struct FailCase {
        const char* name;
        std::vector<PackageFile> files;
        int rename_fails_on;  // 0: never
        std::string error;
    };
    // The first three rows fail through their own entries while the package is being built; the
    // last two have good entries and fail in the swap, where rename 1 sets the old package aside
    // and rename 2 moves the new one in. The numbers in the messages are Linux errno values: 20 is
    // ENOTDIR, 21 EISDIR and 16 EBUSY.
    for (const auto& c : std::vector<FailCase>{
             {"a file blocks a folder path",
              {{"Files", "a file"}, {"Files/Data/content.rtf", "x"}},
              0,
              "Not a directory (os error 20)"},
             {"a file entry names a folder",
              {{"Files/Data/", ""}, {"Files/Data", "x"}},
              0,
              "Is a directory (os error 21)"},
             {"a folder entry names a file", {{"Files", "x"}, {"Files/", ""}}, 0, "Not a directory (os error 20)"},
             {"setting the old package aside fails", {{"b.txt", "new"}}, 1, "Device or resource busy (os error 16)"},
             {"moving the new package in fails", {{"b.txt", "new"}}, 2, "Device or resource busy (os error 16)"},
         }) {
        TempDir dir;
        fs::path target = dir / "Novel.scriv";
        ASSERT_TRUE(write_scriv_package(target.string(), kOldPackage).ok());
        // Starts from zero for each row, because the count decides which rename fails.
        int calls = 0;
        Status s = c.rename_fails_on
                       ? write_scriv_package(target.string(), c.files, failing_rename(c.rename_fails_on, &calls))
                       : write_scriv_package(target.string(), c.files);
        EXPECT_EQ(s.error(), c.error) << c.name;
        EXPECT_EQ(tree_of(target), kOldTree) << c.name;
        expect_no_leftovers(dir.path(), "Novel.scriv", c.name);
    }
}

TEST(PackageWriter, AReadOnlyFolderKeepsTheOldPackage) {
    TempDir dir;
    // Lets another user pass through the outer folder, so that the refusal comes from "locked" and
    // not from its parent.
    ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
    fs::path folder = dir / "locked";
    fs::path target = folder / "Novel.scriv";
    fs::create_directories(folder);
    ASSERT_TRUE(write_scriv_package(target.string(), kOldPackage).ok());
    // Takes write permission away only after the old package is in place. With 0555 the folder can
    // be read and entered, but no name in it can be created or renamed.
    ASSERT_EQ(::chmod(folder.c_str(), 0555), 0);
    // Root ignores permission bits, so the write has to run as an ordinary user. The lambda
    // answers with a number that tells the failures apart: 1 means the write succeeded, 2 that it
    // failed with another error.
    int status = qm::test::run_as_unprivileged([&] {
        Status s = write_scriv_package(target.string(), {{"b.txt", "new"}});
        if (s.ok()) return 1;
        if (s.error() != "Permission denied (os error 13)") return 2;
        return 0;
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(tree_of(target), kOldTree);
    expect_no_leftovers(folder, "Novel.scriv", "read-only folder");
}

TEST(PackageWriterCommand, ReadsBothEntryFormsAndRefusesOthers) {
    qm::dispatch::CommandTable table{10, 26};
    qm::exchange::register_exchange_commands(table, [] {
        qm::platform::FsScope scope;
        // Home is the system's temporary folder, so the targets below count as inside the page's
        // scope and the rows test nothing but the arguments.
        scope.home = fs::temp_directory_path();
        return qm::Result<qm::platform::FsScope>(scope);
    });
    using Json = qm::dispatch::Json;
    const std::string bad = "invalid args `files` for command `write_scriv_package`: ";
    struct ArgCase {
        const char* name;
        Json files;         // a discarded value stands for "key absent"
        std::string error;  // empty: written, with a.txt = "A" and Files/ as a folder
    };
    // A brace list whose items are all pairs starting with a string turns into a JSON object, as
    // {{"path", "a.txt"}, {"content", "A"}} does. Json::array is spelled out wherever a list is
    // meant. The index in a message counts from zero, so a bad second entry is files[1].
    for (const auto& c : std::vector<ArgCase>{
             {"objects", Json::array({{{"path", "a.txt"}, {"content", "A"}}, {{"path", "Files/"}, {"content", ""}}}),
              ""},
             {"pairs", Json::array({Json::array({"a.txt", "A"}), Json::array({"Files/", ""})}), ""},
             {"mixed, extra keys ignored",
              Json::array({{{"path", "a.txt"}, {"content", "A"}, {"kind", "text"}}, Json::array({"Files/", ""})}), ""},
             {"absent", Json(Json::value_t::discarded), "command write_scriv_package missing required key files"},
             {"null", nullptr, bad + "expected a value, found null"},
             {"not a list", Json{{"a.txt", "A"}}, bad + "expected a list of package files, found an object"},
             {"missing content", Json::array({{{"path", "a.txt"}}}), bad + "files[0]: missing field `content`"},
             {"path not a string", Json::array({Json::array({"a.txt", "A"}), {{"path", 3}, {"content", "x"}}}),
              bad + "files[1]: invalid type for `path`: expected a string, found an integer"},
             {"content null", Json::array({{{"path", "a.txt"}, {"content", nullptr}}}),
              bad + "files[0]: invalid type for `content`: expected a string, found null"},
             {"pair too long", Json::array({Json::array({"a.txt", "A", "B"})}),
              bad + "files[0]: expected two elements [path, content], found 3"},
             {"pair of wrong types", Json::array({Json::array({"a.txt", false})}),
              bad + "files[0]: invalid type for `content`: expected a string, found a boolean"},
             {"bare string", Json::array({"a.txt"}),
              bad + "files[0]: expected a package file {path, content} or [path, content], found a string"},
         }) {
        TempDir dir;
        fs::path target = dir / "Novel.scriv";
        Json args = {{"path", target.string()}};
        // An absent key and a null value are different cases with different errors, so the key is
        // left out only for the discarded value.
        if (!c.files.is_discarded()) args["files"] = c.files;
        auto answer = qm::test::call(table, "write_scriv_package", args);
        ASSERT_TRUE(answer.has_value());
        if (c.error.empty()) {
            ASSERT_TRUE(answer->ok) << c.name << ": " << answer->error;
            EXPECT_TRUE(answer->value.is_null()) << c.name;
            EXPECT_EQ(tree_of(target), (Tree{{"a.txt", "A"}, {"Files/", ""}})) << c.name;
        } else {
            EXPECT_FALSE(answer->ok) << c.name;
            EXPECT_EQ(answer->error, c.error) << c.name;
            // Bad arguments must be found before the disk is touched, even when an earlier entry
            // in the list was good.
            EXPECT_TRUE(tree_of(dir.path()).empty()) << c.name;
        }
    }
    // These arguments are well formed, so the error comes from the check of the target and carries
    // no "invalid args" prefix. An empty list alone would be accepted.
    auto answer = qm::test::call(table, "write_scriv_package", {{"path", "Novel.scriv"}, {"files", Json::array()}});
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->error, "not a .scriv path");
}

// The command writes only where the page may write: inside the home folder
// but not its hidden folders, or at a path the person chose.
TEST(PackageWriterCommand, WritesOnlyInsideThePagesScope) {
    TempDir home;
    TempDir elsewhere;
    auto grants = std::make_shared<qm::platform::PathGrants>();
    // The grant covers this one path. Its neighbour Novel.scriv in the same folder stays refused
    // in the rows below.
    ASSERT_TRUE(grants->grant((elsewhere / "Chosen.scriv").string()).ok());
    qm::dispatch::CommandTable table{10, 26};
    // The function captures by reference, so home and grants must outlive the table. They do,
    // because they are declared before it.
    qm::exchange::register_exchange_commands(table, [&] {
        qm::platform::FsScope scope;
        scope.home = home.path();
        scope.app_data = home / "data";
        scope.grants = grants;
        return qm::Result<qm::platform::FsScope>(scope);
    });
    using Json = qm::dispatch::Json;
    struct ScopeCase {
        fs::path target;
        bool written;
    };
    // "Books" does not exist beforehand, yet the target is allowed because it lies under home.
    // ".config" lies under home too, but is refused as a hidden folder.
    for (const auto& c : std::vector<ScopeCase>{
             {home / "Novel.scriv", true},
             {home / "Books" / "Novel.scriv", true},
             {home / ".config" / "Novel.scriv", false},
             {elsewhere / "Novel.scriv", false},
             {elsewhere / "Chosen.scriv", true},
         }) {
        SCOPED_TRACE(c.target.string());
        auto answer = qm::test::call(
            table, "write_scriv_package",
            {{"path", c.target.string()}, {"files", Json::array({Json::array({"a.txt", "A"})})}});
        ASSERT_TRUE(answer.has_value());
        EXPECT_EQ(answer->ok, c.written) << answer->error;
        // The disk is checked as well as the answer, so a refusal that came after writing would be
        // noticed.
        EXPECT_EQ(fs::exists(c.target / "a.txt"), c.written);
        if (!c.written) EXPECT_TRUE(answer->error.starts_with("refused: ")) << answer->error;
    }
}

}  // namespace
