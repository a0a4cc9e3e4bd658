#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include <nlohmann/json.hpp>

#include "project/locks.h"
#include "project/rename.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;
using namespace qm::project;
using qm::test::read_text;
using qm::test::TempDir;
using qm::test::write_text;

namespace {

struct Folder {
    TempDir data;
    TempDir docs;
    std::set<uint32_t> alive{1};
    LockEnv env;
    fs::path project;

    Folder() {
        env.app_dir = [this]() -> qm::Result<fs::path> {
            return data.path();
        };
        env.now_secs = [] {
            return uint64_t{1'700'000'000};
        };
        env.process_alive = [this](uint32_t pid) {
            return alive.count(pid) > 0;
        };
        env.own_pid = 1;
        project = docs / "Draft.qlmr";
        write_text(project, "story");
    }
};

TEST(RenameProject, NamesTheFileAsTyped) {
    struct NameCase {
        const char* typed;
        const char* file;
    };
    for (auto c : std::vector<NameCase>{{"Second Draft", "Second Draft.qlmr"},
                                        {"  Second Draft  ", "Second Draft.qlmr"},
                                        {"Second Draft.QLMR", "Second Draft.QLMR"},
                                        {"Notes.txt", "Notes.txt.qlmr"},
                                        {".qlmr", nullptr}}) {
        Folder f;
        auto r = rename_project_file(f.env, f.project.string(), c.typed);
        if (!c.file) {
            EXPECT_FALSE(r.ok()) << c.typed;
            continue;
        }
        ASSERT_TRUE(r.ok()) << c.typed << ": " << r.error();
        EXPECT_EQ(*r, (f.docs / c.file).string());
        EXPECT_EQ(read_text(f.docs / c.file), "story");
        EXPECT_FALSE(fs::exists(f.project));
    }
}

TEST(RenameProject, RefusesWithAReasonWord) {
    struct RefusalCase {
        const char* name;
        std::function<void(Folder&)> arrange;
        std::string path;  // empty: the project
        const char* new_name;
        const char* error;
    };
    std::vector<RefusalCase> cases{
        {"not a project", [](Folder&) {}, "/tmp/x.txt", "A", "refused: this command only handles .qlmr project files"},
        {"relative", [](Folder&) {}, "Draft.qlmr", "A", "refused: the project path must be absolute"},
        {"missing", [](Folder& f) { fs::remove(f.project); }, "", "A", "missing: the file is no longer where it was"},
        {"empty", [](Folder&) {}, "", "   ", "bad name: use letters, numbers and spaces, with no slash or colon"},
        {"slash", [](Folder&) {}, "", "a/b", "bad name: use letters, numbers and spaces, with no slash or colon"},
        {"colon", [](Folder&) {}, "", "a:b", "bad name: use letters, numbers and spaces, with no slash or colon"},
        {"dot", [](Folder&) {}, "", ".hidden", "bad name: use letters, numbers and spaces, with no slash or colon"},
        {"exists", [](Folder& f) { write_text(f.docs / "Taken.qlmr", "other"); }, "", "Taken",
         "exists: a file with that name is already in the folder"},
        {"open elsewhere",
         [](Folder& f) {
             f.alive.insert(777);
             write_text(*lock_file_for(f.env, f.project.string()),
                        nlohmann::json{{"pid", 777}, {"refreshedAt", 1'700'000'000}}.dump());
         },
         "", "Fresh", "open elsewhere: another copy of Quillmere has this project open"},
    };
    for (auto& c : cases) {
        Folder f;
        c.arrange(f);
        std::string path = c.path.empty() ? f.project.string() : c.path;
        auto r = rename_project_file(f.env, path, c.new_name);
        EXPECT_FALSE(r.ok()) << c.name;
        if (!r.ok()) {
            EXPECT_EQ(r.error(), c.error) << c.name;
        }
        // The project stays where it was, and so does any file in the way.
        EXPECT_EQ(fs::exists(f.project), std::string(c.name) != "missing") << c.name;
        if (std::string(c.name) == "exists") {
            EXPECT_EQ(read_text(f.docs / "Taken.qlmr"), "other");
        }
    }
}

TEST(RenameProject, SameNameSucceedsWithoutRenaming) {
    Folder f;
    auto r = rename_project_file(f.env, f.project.string(), "Draft");
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(*r, f.project.string());
    EXPECT_TRUE(fs::exists(f.project));
}

TEST(RenameProject, RemovesTheOldPathsLock) {
    Folder f;
    ASSERT_TRUE(project_lock_acquire(f.env, f.project.string()).ok());
    fs::path old_lock = *lock_file_for(f.env, f.project.string());
    ASSERT_TRUE(fs::exists(old_lock));
    ASSERT_TRUE(rename_project_file(f.env, f.project.string(), "Renamed").ok());
    EXPECT_FALSE(fs::exists(old_lock));
}

TEST(RevealProject, ChecksTheGuardAndTheFileBeforeLaunching) {
    Folder f;
    std::vector<fs::path> shown;
    auto reveal = [&](const fs::path& p) -> qm::Status {
        shown.push_back(p);
        return {};
    };
    EXPECT_TRUE(reveal_project_file(f.project.string(), reveal).ok());
    EXPECT_EQ(reveal_project_file((f.docs / "Gone.qlmr").string(), reveal).error(), "missing");
    EXPECT_FALSE(reveal_project_file("/etc/passwd", reveal).ok());
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], f.project);
}

}  // namespace
