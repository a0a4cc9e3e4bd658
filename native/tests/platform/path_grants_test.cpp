// The paths the person handed to the shell: what a grant lets the page's file
// operations reach beside the usual folders, what it never does, and how the
// grants are kept between runs.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "backups/backup_rotation.h"
#include "dispatch/command_table.h"
#include "platform/fs_ops.h"
#include "platform/fs_scope.h"
#include "platform/grants_file.h"
#include "platform/path_grants.h"
#include "project/atomic_write.h"
#include "project/locks.h"
#include "support/call.h"
#include "support/case_name.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;
using qm::platform::Access;
using qm::platform::FsScope;
using qm::platform::kGrantsFileName;
using qm::platform::kMaxProjectGrants;
using qm::platform::PathGrants;
using qm::platform::scoped_path;
using qm::test::TempDir;
using qm::test::write_text;

namespace {

using qm::test::PrintTo;

// A home folder, its data folder, and beside home a drive that holds a
// project (granted) next to files nobody chose.
struct Places {
    TempDir root;
    FsScope scope;
    std::shared_ptr<PathGrants> grants = std::make_shared<PathGrants>();
    fs::path drive = root / "drive";

    Places() {
        scope.home = root / "home";
        scope.app_data = root / "home" / ".local" / "share" / "quillmere";
        scope.grants = grants;
        fs::create_directories(scope.app_data);
        for (const char* name : {"Novel.qlmr", "Other.qlmr", "Novel.docx", "notes.rtfd", "Repointed.qlmr"})
            write_text(drive / name, "{}");
        write_text(root / "elsewhere" / "secret.qlmr", "{}");
        fs::create_directories(drive / "sub");
        for (const char* name : {"Novel.qlmr", "Novel.pdf", "notes.rtfd", "Repointed.qlmr"})
            EXPECT_TRUE(grants->grant((drive / name).string()).ok()) << name;
        // Granted as a file, then swapped for a link to somewhere else.
        fs::remove(drive / "Repointed.qlmr");
        fs::create_symlink(root / "elsewhere" / "secret.qlmr", drive / "Repointed.qlmr");
        // A link from elsewhere that leads to the granted project itself.
        fs::create_directories(root / "links");
        fs::create_symlink(drive / "Novel.qlmr", root / "links" / "Novel.qlmr");
    }

    // "%" stands for the drive, "@" for the data folder, "^" for the root.
    std::string expand(const std::string& p) const {
        if (p.starts_with("%")) return drive.string() + p.substr(1);
        if (p.starts_with("@")) return scope.app_data.string() + p.substr(1);
        if (p.starts_with("^")) return root.path().string() + p.substr(1);
        return p;
    }
};

struct GrantCase {
    const char* name;
    std::string path;
    Access access;
    bool allowed;
};

class GrantedScope : public testing::TestWithParam<GrantCase> {};

TEST_P(GrantedScope, ReachesTheChosenPathsAndNothingBeside) {
    Places places;
    const auto& c = GetParam();
    EXPECT_EQ(scoped_path(places.scope, places.expand(c.path), c.access).ok(), c.allowed) << c.path;
}

INSTANTIATE_TEST_SUITE_P(
    Table, GrantedScope,
    testing::Values(GrantCase{"GrantedProjectRead", "%/Novel.qlmr", Access::Read, true},
                    GrantCase{"GrantedProjectWrite", "%/Novel.qlmr", Access::Write, true},
                    // The atomic write names its temporary itself, below the check of
                    // the project's path; the page never names it.
                    GrantCase{"AtomicTemporary", "%/Novel.qlmr.saving.tmp", Access::Read, false},
                    // Locks and backups live in the data folder, reachable already.
                    GrantCase{"LockFile", "@/Locks/0123456789abcdef0123456789abcdef.json", Access::Read, true},
                    GrantCase{"Backup", "@/Backups/Novel 2024-01-05 120000.qlmr", Access::Read, true},
                    // Exports go where a Save dialog chose: a sibling is reached only
                    // when it was chosen itself.
                    GrantCase{"SiblingExportNotChosen", "%/Novel.docx", Access::Write, false},
                    GrantCase{"SiblingExportChosen", "%/Novel.pdf", Access::Write, true},
                    GrantCase{"UngrantedProjectInTheSameFolder", "%/Other.qlmr", Access::Read, false},
                    GrantCase{"NewProjectInTheSameFolder", "%/Another.qlmr", Access::Write, false},
                    GrantCase{"TheFolderItself", "%", Access::Read, false},
                    GrantCase{"ClimbingToTheGrantedFile", "%/sub/../Novel.qlmr", Access::Read, false},
                    GrantCase{"GrantedNameRepointedOut", "%/Repointed.qlmr", Access::Read, false},
                    GrantCase{"TheLinksTargetItself", "^/elsewhere/secret.qlmr", Access::Read, false},
                    GrantCase{"ALinkToTheGrantedFile", "^/links/Novel.qlmr", Access::Read, true},
                    // A chosen file is still written only if the application writes its kind.
                    GrantCase{"GrantedReadOfAnyKind", "%/notes.rtfd", Access::Read, true},
                    GrantCase{"GrantedWriteOfAnUnwrittenKind", "%/notes.rtfd", Access::Write, false},
                    GrantCase{"GrantsFileRead", std::string("@/") + kGrantsFileName, Access::Read, false},
                    GrantCase{"GrantsFileWrite", std::string("@/") + kGrantsFileName, Access::Write, false},
                    GrantCase{"GrantsFileTemporary", std::string("@/") + kGrantsFileName + ".saving.tmp", Access::Write,
                              false},
                    GrantCase{"OtherDataFilesStayReachable", "@/qm-settings-v1.json", Access::Write, true}),
    qm::test::CaseName());

TEST(PathGrants, RefusesPathsThatAreNotPlainAndAbsolute) {
    PathGrants grants;
    for (const std::string& bad :
         std::vector<std::string>{"", "Novel.qlmr", "/media/x/../Novel.qlmr", std::string("/media/x\0y.qlmr", 15)})
        EXPECT_FALSE(grants.grant(bad).ok()) << bad;
    EXPECT_TRUE(grants.projects().empty());
}

// What the project commands write for a granted project lands either on the
// project itself or in the data folder, so the grant needs nothing beside it.
TEST(PathGrants, AGrantedProjectsSaveLockAndBackupStayInReach) {
    Places places;
    auto files = [&] {
        std::set<fs::path> out;
        for (const auto& e : fs::recursive_directory_iterator(places.root.path()))
            if (e.is_regular_file()) out.insert(e.path());
        return out;
    };
    const std::set<fs::path> before = files();
    const fs::path project = places.drive / "Novel.qlmr";
    auto app_dir = [&]() -> qm::Result<fs::path> {
        return places.scope.app_data;
    };
    ASSERT_TRUE(qm::project::save_file_atomic(project.string(), "{\"version\":2}").ok());
    qm::project::LockEnv locks{app_dir, [] { return uint64_t{1000}; }, [](uint32_t) { return true; }, 42};
    ASSERT_TRUE(qm::project::project_lock_acquire(locks, project.string()).ok());
    qm::backups::BackupEnv backups{app_dir, [] {
                                       return uint64_t{1700000000000};
                                   }};
    qm::backups::RotateRequest rotate;
    rotate.source = project.string();
    ASSERT_TRUE(qm::backups::rotate_qlmr_backup(backups, rotate).ok());

    std::vector<fs::path> added;
    for (const auto& p : files())
        if (!before.contains(p)) added.push_back(p);
    ASSERT_EQ(added.size(), 2u);  // the lock and the backup; the project was there
    for (const auto& p : added) EXPECT_TRUE(scoped_path(places.scope, p.string(), Access::Read).ok()) << p;
    EXPECT_TRUE(scoped_path(places.scope, project.string(), Access::Write).ok());
}

TEST(PathGrants, ProjectsAreKeptAcrossRunsAndOtherFilesAreNot) {
    TempDir root;
    const fs::path file = root / "data" / kGrantsFileName;  // its folder appears with the first grant
    {
        PathGrants run;
        run.keep_in(file);
        ASSERT_TRUE(run.grant("/media/usb/Novel.qlmr").ok());
        ASSERT_TRUE(run.grant("/media/usb/Novel.docx").ok());
        ASSERT_TRUE(run.grant("/mnt/share/Second.QLMR").ok());
        EXPECT_TRUE(run.covers("/media/usb/Novel.docx"));
    }
    PathGrants next;
    next.keep_in(file);
    EXPECT_EQ(next.projects(), (std::vector<fs::path>{"/mnt/share/Second.QLMR", "/media/usb/Novel.qlmr"}));
    EXPECT_TRUE(next.covers("/media/usb/Novel.qlmr"));
    EXPECT_FALSE(next.covers("/media/usb/Novel.docx"));
}

TEST(PathGrants, KeepsTheNewestProjectsUpToTheBound) {
    TempDir root;
    const fs::path file = root / kGrantsFileName;
    auto project = [](size_t i) {
        return fs::path("/media/usb/P" + std::to_string(i) + ".qlmr");
    };
    PathGrants grants;
    grants.keep_in(file);
    for (size_t i = 0; i < kMaxProjectGrants + 5; ++i) ASSERT_TRUE(grants.grant(project(i).string()).ok());
    ASSERT_EQ(grants.projects().size(), kMaxProjectGrants);
    EXPECT_FALSE(grants.covers(project(4)));
    EXPECT_TRUE(grants.covers(project(5)));

    // Choosing one again brings it forward without a second entry.
    ASSERT_TRUE(grants.grant(project(10).string()).ok());
    auto kept = grants.projects();
    ASSERT_EQ(kept.size(), kMaxProjectGrants);
    EXPECT_EQ(kept.front(), project(10));
    EXPECT_EQ(kept[1], project(kMaxProjectGrants + 4));
    EXPECT_EQ(std::count(kept.begin(), kept.end(), project(10)), 1);

    PathGrants next;
    next.keep_in(file);
    EXPECT_EQ(next.projects(), kept);
}

TEST(GrantsFile, ReadsOnlyWellFormedProjectPaths) {
    struct FileCase {
        const char* text;
        std::vector<fs::path> projects;
    };
    for (const auto& c : std::vector<FileCase>{
             {R"({"version":1,"projects":["/a/One.qlmr","/b/Two.qlmr"]})", {"/a/One.qlmr", "/b/Two.qlmr"}},
             {R"({"version":1,"projects":["One.qlmr","/a/../etc/x.qlmr","/a/notes.txt",7,null,"/a/One.qlmr","/a/One.qlmr"]})",
              {"/a/One.qlmr"}},
             {R"({"version":1,"projects":["/a/One.qlmr","/a/Two.qlmr","/a/Three.qlmr","/a/Four.qlmr"]})",
              {"/a/One.qlmr", "/a/Two.qlmr", "/a/Three.qlmr"}},
             {R"({"version":2,"projects":["/a/One.qlmr"]})", {}},
             {R"({"projects":["/a/One.qlmr"]})", {}},
             {R"({"version":1,"projects":"/a/One.qlmr"})", {}},
             {R"(["/a/One.qlmr"])", {}},
             {"not json", {}},
             {"", {}},
         }) {
        EXPECT_EQ(qm::platform::projects_from_grants_file(c.text, 3), c.projects) << c.text;
    }
    const std::vector<fs::path> list{"/media/usb/Ünïcode Novel.qlmr", "/mnt/a \"quoted\".qlmr"};
    EXPECT_EQ(qm::platform::projects_from_grants_file(qm::platform::grants_file_text(list), 24), list);
}

// The page's own file operations, by bare name or by path, cannot change
// the grants: the file is out of their reach.
TEST(PathGrants, ThePageCannotWriteTheGrantsFile) {
    Places places;
    qm::dispatch::CommandTable table;
    qm::platform::register_fs_ops(table, [&]() -> qm::Result<FsScope> { return places.scope; });
    places.grants->keep_in(places.scope.app_data / kGrantsFileName);
    ASSERT_TRUE(places.grants->grant((places.drive / "Novel.qlmr").string()).ok());
    const fs::path file = places.scope.app_data / kGrantsFileName;
    const std::string kept = qm::test::read_text(file);
    const std::string forged = qm::platform::grants_file_text({places.drive / "Other.qlmr"});

    struct PageCall {
        const char* op;
        qm::dispatch::Json args;
    };
    for (const auto& c : std::vector<PageCall>{
             {"plugin:appdata|write_text", {{"name", kGrantsFileName}, {"content", forged}}},
             {"plugin:appdata|remove", {{"name", kGrantsFileName}}},
             {"plugin:appdata|read_text", {{"name", kGrantsFileName}}},
             {"plugin:fs|write_text_file", {{"path", file.string()}, {"content", forged}}},
             {"plugin:fs|write_file", {{"path", file.string()}, {"dataB64", ""}}},
             {"plugin:fs|read_text_file", {{"path", file.string()}}},
             {"plugin:fs|mkdir", {{"path", file.string() + ".saving.tmp"}}},
         }) {
        auto answer = qm::test::call(table, c.op, c.args);
        ASSERT_TRUE(answer.has_value()) << c.op;
        EXPECT_FALSE(answer->ok) << c.op;
    }
    EXPECT_EQ(qm::test::read_text(file), kept);
    EXPECT_FALSE(fs::exists(file.string() + ".saving.tmp"));
    EXPECT_FALSE(places.grants->covers(places.drive / "Other.qlmr"));
}

}  // namespace
