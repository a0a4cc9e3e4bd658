/*
 * Puts tables of paths and names to the two checks that decide what file operations may reach, and
 * compares only whether each is accepted, not the resolved path or the error text. For the path
 * table, a new home with folders and a link is built on disk before each case, the shorthand in
 * the case is expanded to a real path, and scoped_path judges it for the given access. The name
 * table needs no files of its own, since only the form of the name varies.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/fs_scope.h"
#include "support/case_name.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;
using qm::platform::Access;
using qm::platform::app_data_file;
using qm::platform::FsScope;
using qm::platform::scoped_path;
using qm::test::TempDir;

namespace {

using qm::test::PrintTo;

struct ScopeCase {
    const char* name;
    std::string path;  // "~" stands for home, "@" for the data folder
    Access access;
    bool allowed;
};

class FileScope : public testing::TestWithParam<ScopeCase> {
protected:
    TempDir root;
    FsScope scope;
    void SetUp() override {
        scope.home = root / "home";
        // The data folder lies below a hidden folder of home, so the "@" case also shows that the
        // hidden-folder rule does not shut it off.
        scope.app_data = root / "home" / ".local" / "share" / "quillmere";
        fs::create_directories(scope.app_data);
        fs::create_directories(scope.home / "Documents");
        fs::create_directories(scope.home / ".ssh");
        // The path through this link has no hidden part in its text. Only following the link shows
        // that it ends in .ssh, so a check of the text alone would let it pass.
        fs::create_symlink(scope.home / ".ssh", scope.home / "Documents" / "sneaky");
    }
    // Swaps just the first character, so "~/a" becomes home plus "/a" and "~" home itself. Nothing
    // is normalised: ".." parts, relative paths and the empty path reach scoped_path as written.
    std::string expand(const std::string& p) {
        if (p.starts_with("~")) return scope.home.string() + p.substr(1);
        if (p.starts_with("@")) return scope.app_data.string() + p.substr(1);
        return p;
    }
};

TEST_P(FileScope, AllowsOnlyTheApplicationsOwnPlaces) {
    const auto& c = GetParam();
    EXPECT_EQ(scoped_path(scope, expand(c.path), c.access).ok(), c.allowed) << c.path;
}

// Rows come in contrasting pairs. An unknown kind may be read but not written in home, yet the
// data folder takes a kind that is not a project. "~/Documents/../Novel.qlmr" would end inside
// home and is still refused, so the ".." itself decides. The last row makes a folder whose parent
// does not exist yet.
INSTANTIATE_TEST_SUITE_P(
    Table, FileScope,
    testing::Values(ScopeCase{"ProjectInDocuments", "~/Documents/Novel.qlmr", Access::Write, true},
                    ScopeCase{"ExportInHome", "~/Novel.docx", Access::Write, true},
                    ScopeCase{"ReadAnyKindInHome", "~/Documents/notes.rtfd", Access::Read, true},
                    ScopeCase{"WriteUnknownKind", "~/Documents/run.sh", Access::Write, false},
                    ScopeCase{"WriteNoExtension", "~/Documents/Makefile", Access::Write, false},
                    ScopeCase{"DataFolderAnyKind", "@/print-export.html", Access::Write, true},
                    ScopeCase{"HiddenFolderOfHome", "~/.bashrc", Access::Write, false},
                    ScopeCase{"ReadHiddenFolderOfHome", "~/.ssh/id_ed25519", Access::Read, false},
                    ScopeCase{"ThroughALinkIntoAHiddenFolder", "~/Documents/sneaky/id_ed25519", Access::Read, false},
                    ScopeCase{"ClimbingOut", "~/Documents/../../etc/passwd", Access::Read, false},
                    ScopeCase{"ClimbingEvenIfItStaysInside", "~/Documents/../Novel.qlmr", Access::Write, false},
                    ScopeCase{"OutsideHome", "/etc/passwd", Access::Read, false},
                    ScopeCase{"Relative", "Documents/Novel.qlmr", Access::Read, false},
                    ScopeCase{"Empty", "", Access::Read, false}, ScopeCase{"HomeItself", "~", Access::Read, false},
                    ScopeCase{"NewFolderForDownloads", "~/Downloads/Story Exports", Access::MakeFolder, true}),
    qm::test::CaseName());

TEST(AppDataFile, TakesBareNamesOnly) {
    struct NameCase {
        std::string name;
        bool ok;
    };
    // The name with a zero byte needs its length of 3, or it would shrink to the valid name "a".
    // The last name is 256 bytes, one more than the 255 that common Linux file systems allow.
    for (const auto& c : std::vector<NameCase>{{"qm-settings-v1.json", true},
                                               {"print-export.html", true},
                                               {"", false},
                                               {".hidden", false},
                                               {"..", false},
                                               {"a/b.json", false},
                                               {"../x.json", false},
                                               {"a\\b", false},
                                               {std::string("a\0b", 3), false},
                                               {std::string(256, 'a'), false}}) {
        EXPECT_EQ(app_data_file("/data", c.name).ok(), c.ok) << c.name;
    }
}

}  // namespace
