/*
 * Checks the guard that admits only project paths, and the save that writes a temporary file
 * beside the target and then renames it over the target. Tests that touch the disk work in a
 * temporary folder of their own and look at both names afterwards, since a save must leave the
 * whole new text or an error, and no temporary file. They spell out the suffix ".saving.tmp"
 * themselves: if it changes in the code, the checks that the file is absent would still pass but
 * prove nothing.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "project/atomic_write.h"
#include "project/qlmr_guard.h"
#include "support/as_other_user.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;
using qm::project::require_qlmr;
using qm::project::save_file_atomic;
using qm::test::read_text;
using qm::test::TempDir;
using qm::test::write_text;

namespace {

TEST(ProjectFileGuard, AcceptsOnlyAbsoluteQlmrPaths) {
    struct GuardCase {
        const char* path;
        bool accepted;
    };
    // Only the last extension counts, in either case of letters: "my.novel.qlmr" passes and
    // "Novel.qlmr.json" does not. A trailing space is part of the extension, and ".qlmr" alone is
    // a name without one.
    for (auto c : std::vector<GuardCase>{
             {"/home/a/Novel.qlmr", true},
             {"/home/a/Novel.QLMR", true},
             {"/home/a/Novel.Qlmr", true},
             {"/home/a/my.novel.qlmr", true},
             {"/home/a/Novel.qlmr ", false},
             {"/home/a/Novel.qlm", false},
             {"/home/a/Novel.qlmrx", false},
             {"/home/a/Novel.txt", false},
             {"/home/a/Novel.qlmr.json", false},
             {"/home/a/Novel", false},
             {"/home/a/.qlmr", false},
             {"/home/a/Novel.q\xC3\xA9mr", false},
             {"Novel.qlmr", false},
             {"../Novel.qlmr", false},
         }) {
        EXPECT_EQ(require_qlmr(c.path).ok(), c.accepted) << c.path;
    }
    // 8 characters, the NUL and 5 more make the length 14. The string ends in .qlmr, but a system
    // call would stop at the NUL and open /a/x.txt.
    EXPECT_FALSE(require_qlmr(std::string("/a/x.txt\0.qlmr", 14)).ok()) << "a NUL would cut the path short";
    EXPECT_EQ(require_qlmr("/a/b.txt").error(), "refused: this command only handles .qlmr project files");
}

TEST(AtomicWrite, CreatesAndReplacesTheWholeFile) {
    TempDir dir;
    fs::path target = dir / "Novel.qlmr";
    ASSERT_TRUE(save_file_atomic(target.string(), "first").ok());
    EXPECT_EQ(read_text(target), "first");
    ASSERT_TRUE(save_file_atomic(target.string(), "second, longer").ok());
    EXPECT_EQ(read_text(target), "second, longer");
    EXPECT_FALSE(fs::exists(dir / "Novel.qlmr.saving.tmp"));
}

TEST(AtomicWrite, RefusesOtherFilesWithoutTouchingThem) {
    TempDir dir;
    for (const char* name : {"notes.txt", "data.json", "noextension"}) {
        fs::path target = dir / name;
        auto s = save_file_atomic(target.string(), "x");
        EXPECT_EQ(s.error(), "refused: this command only handles .qlmr project files") << name;
        EXPECT_FALSE(fs::exists(target)) << name;
    }
}

TEST(AtomicWrite, KeepsTheTargetsPermissionBits) {
    TempDir dir;
    fs::path target = dir / "Private.qlmr";
    write_text(target, "old");
    // 0600 is narrower than what a new file usually gets, so a save that did not carry the old
    // bits over would show here.
    ASSERT_EQ(::chmod(target.c_str(), 0600), 0);
    ASSERT_TRUE(save_file_atomic(target.string(), "new").ok());
    struct stat st {};
    ASSERT_EQ(::stat(target.c_str(), &st), 0);
    // The mask drops the file type, which st_mode holds beside the permission bits.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST(AtomicWrite, NeverWritesThroughALinkPlantedAtTheTemporaryName) {
    TempDir dir;
    fs::path victim = dir / "victim.txt";
    write_text(victim, "precious");
    fs::path target = dir / "Novel.qlmr";
    // Opening this name for writing in the ordinary way would follow the link and overwrite
    // victim.txt.
    fs::create_symlink(victim, dir / "Novel.qlmr.saving.tmp");
    ASSERT_TRUE(save_file_atomic(target.string(), "story").ok());
    EXPECT_EQ(read_text(victim), "precious");
    EXPECT_EQ(read_text(target), "story");
    // Renaming the link itself into place would have made the target a link.
    EXPECT_FALSE(fs::is_symlink(target));
}

TEST(AtomicWrite, OverwritesAStaleTemporaryFile) {
    TempDir dir;
    // Longer than the new text, so a temporary file reused without being emptied would leave a
    // tail after "whole".
    write_text(dir / "Novel.qlmr.saving.tmp", "half a file from a crash");
    ASSERT_TRUE(save_file_atomic((dir / "Novel.qlmr").string(), "whole").ok());
    EXPECT_EQ(read_text(dir / "Novel.qlmr"), "whole");
    EXPECT_FALSE(fs::exists(dir / "Novel.qlmr.saving.tmp"));
}

TEST(AtomicWrite, AFailedRenameRemovesTheTemporaryFile) {
    TempDir dir;
    // A non-empty folder at the target's name cannot be replaced by a file.
    write_text(dir / "Novel.qlmr" / "inside", "x");
    // The temporary file can be written here, so the failure comes at the rename, when there is
    // already something to clean up.
    auto s = save_file_atomic((dir / "Novel.qlmr").string(), "story");
    EXPECT_FALSE(s.ok());
    EXPECT_NE(s.error().find("os error"), std::string::npos) << s.error();
    EXPECT_FALSE(fs::exists(dir / "Novel.qlmr.saving.tmp"));
}

TEST(AtomicWrite, AReadOnlyFolderFailsWithTheSystemsTextAndLeavesNothing) {
    TempDir dir;
    fs::path folder = dir / "locked";
    fs::create_directory(folder);
    // The other user must be able to pass through the parent, so that the refusal comes from the
    // 0555 folder itself.
    ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
    ASSERT_EQ(::chmod(folder.c_str(), 0555), 0);
    fs::path target = folder / "Novel.qlmr";
    // Root is not held back by permission bits, so the save runs as an ordinary user. The number
    // tells the outcomes apart: 1 means it saved, 2 a different error text, 0 the expected
    // refusal.
    int status = qm::test::run_as_unprivileged([&] {
        auto s = save_file_atomic(target.string(), "story");
        if (s.ok()) return 1;
        if (s.error() != "Permission denied (os error 13)") return 2;
        return 0;
    });
    EXPECT_EQ(status, 0);
    EXPECT_FALSE(fs::exists(target));
    EXPECT_FALSE(fs::exists(folder / "Novel.qlmr.saving.tmp"));
}

TEST(AtomicWrite, AMissingFolderIsAnError) {
    TempDir dir;
    auto s = save_file_atomic((dir / "nowhere" / "Novel.qlmr").string(), "x");
    // The save does not create missing folders, unlike a write to the data folder by its command.
    EXPECT_EQ(s.error(), "No such file or directory (os error 2)");
}

}  // namespace
