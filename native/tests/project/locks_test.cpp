#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <set>

#include <nlohmann/json.hpp>

#include "base/clock.h"
#include "project/locks.h"
#include "support/case_name.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;
using namespace qm::project;
using qm::test::read_text;
using qm::test::TempDir;
using qm::test::write_text;

namespace {

using qm::test::PrintTo;

constexpr uint32_t kOwnPid = 4242;
constexpr uint64_t kNow = 1'700'000'000;

// A shell with a fixed clock and a chosen set of live processes.
struct FakeShell {
    TempDir dir;
    uint64_t now = kNow;
    std::set<uint32_t> alive{kOwnPid};
    LockEnv env;

    FakeShell() {
        env.app_dir = [this]() -> qm::Result<fs::path> {
            return dir.path();
        };
        env.now_secs = [this] {
            return now;
        };
        env.process_alive = [this](uint32_t pid) {
            return alive.count(pid) > 0;
        };
        env.own_pid = kOwnPid;
    }
    fs::path lock_of(const std::string& project) { return *lock_file_for(env, project); }
};

const std::string kProject = "/home/w/Novel.qlmr";

TEST(Locks, FileNameIsTheFirst32HexDigitsOfThePathsDigest) {
    FakeShell shell;
    // sha256("/home/w/Novel.qlmr"), cut to 32 hex digits.
    fs::path file = shell.lock_of(kProject);
    EXPECT_EQ(file.parent_path(), shell.dir / "Locks");
    EXPECT_EQ(file.filename(), "d7e15b87ac8a9cd25a708b73d789abec.json");
    EXPECT_NE(shell.lock_of("/home/w/Other.qlmr"), file);
}

TEST(Locks, AcquireWritesOneCompactLineWithKeysInOrder) {
    FakeShell shell;
    auto status = project_lock_acquire(shell.env, kProject);
    ASSERT_TRUE(status.ok());
    EXPECT_FALSE(status->held_by_other);
    EXPECT_EQ(status->holder_pid, kOwnPid);
    EXPECT_EQ(read_text(shell.lock_of(kProject)),
              R"({"pid":4242,"project":"/home/w/Novel.qlmr","refreshedAt":1700000000})");
    EXPECT_EQ(to_json(*status).dump(), R"({"held_by_other":false,"holder_pid":4242})");
}

struct HolderCase {
    const char* name;
    std::string content;  // empty: no lock file at all
    bool other_alive;
    bool blocks;
};

class AcquireOverHolder : public testing::TestWithParam<HolderCase> {};

TEST_P(AcquireOverHolder, BlocksOnlyALiveFreshForeignHolder) {
    const auto& c = GetParam();
    FakeShell shell;
    if (c.other_alive) shell.alive.insert(777);
    if (!c.content.empty()) write_text(shell.lock_of(kProject), c.content);
    auto status = project_lock_acquire(shell.env, kProject);
    ASSERT_TRUE(status.ok());
    EXPECT_EQ(status->held_by_other, c.blocks);
    auto holder = read_holder(shell.lock_of(kProject));
    ASSERT_TRUE(holder.has_value());
    if (c.blocks) {
        EXPECT_EQ(status->holder_pid, 777u);
        EXPECT_EQ(holder->pid, 777u) << "a blocked acquire writes nothing";
    } else {
        EXPECT_EQ(status->holder_pid, kOwnPid);
        EXPECT_EQ(holder->pid, kOwnPid) << "acquire takes the lock over";
    }
}

std::string lock_json(int64_t pid, int64_t refreshed) {
    return nlohmann::json{{"pid", pid}, {"project", kProject}, {"refreshedAt", refreshed}}.dump();
}

INSTANTIATE_TEST_SUITE_P(Table, AcquireOverHolder,
                         testing::Values(HolderCase{"NoLock", "", false, false},
                                         HolderCase{"LiveAndFresh", lock_json(777, kNow - 10), true, true},
                                         HolderCase{"LiveAt119Seconds", lock_json(777, kNow - 119), true, true},
                                         HolderCase{"LiveButStaleAt120Seconds", lock_json(777, kNow - 120), true,
                                                    false},
                                         HolderCase{"FreshButDead", lock_json(777, kNow - 10), false, false},
                                         HolderCase{"RefreshedInTheFuture", lock_json(777, kNow + 500), true, true},
                                         HolderCase{"OwnPid", lock_json(kOwnPid, kNow), false, false},
                                         HolderCase{"PidZero", lock_json(0, kNow), true, false},
                                         HolderCase{"NoPidKey", R"({"refreshedAt":1700000000})", true, false},
                                         HolderCase{"NegativePid", lock_json(-777, kNow), true, false},
                                         HolderCase{"NotJson", "{{{ garbage", true, false},
                                         HolderCase{"NotAnObject", "[777, 1700000000]", true, false}),
                         qm::test::CaseName());

TEST(Locks, RefreshRewritesOnlyOurOwnOrAnUnreadableLock) {
    FakeShell shell;
    fs::path file = shell.lock_of(kProject);

    write_text(file, lock_json(777, kNow - 500));
    ASSERT_TRUE(project_lock_refresh(shell.env, kProject).ok());
    EXPECT_EQ(read_holder(file)->pid, 777u) << "another pid's lock, even a dead one, is left alone";

    write_text(file, "not json");
    ASSERT_TRUE(project_lock_refresh(shell.env, kProject).ok());
    EXPECT_EQ(read_holder(file)->pid, kOwnPid);

    shell.now += 30;
    ASSERT_TRUE(project_lock_refresh(shell.env, kProject).ok());
    EXPECT_EQ(read_holder(file)->refreshed_at, kNow + 30);
}

TEST(Locks, ReleaseRemovesOnlyOurOwnLock) {
    FakeShell shell;
    fs::path file = shell.lock_of(kProject);
    write_text(file, lock_json(777, kNow));
    ASSERT_TRUE(project_lock_release(shell.env, kProject).ok());
    EXPECT_TRUE(fs::exists(file));

    ASSERT_TRUE(project_lock_acquire(shell.env, "/home/w/Mine.qlmr").ok());
    ASSERT_TRUE(project_lock_release(shell.env, "/home/w/Mine.qlmr").ok());
    EXPECT_FALSE(fs::exists(shell.lock_of("/home/w/Mine.qlmr")));
}

TEST(Locks, EveryLockCommandPassesTheGuardFirst) {
    FakeShell shell;
    const std::string bad = "/home/w/notes.txt";
    EXPECT_FALSE(project_lock_acquire(shell.env, bad).ok());
    EXPECT_FALSE(project_lock_refresh(shell.env, bad).ok());
    EXPECT_EQ(project_lock_release(shell.env, bad).error(), "refused: this command only handles .qlmr project files");
    EXPECT_FALSE(fs::exists(shell.dir / "Locks")) << "nothing was touched";
}

TEST(Locks, ClearCountsTheJsonFilesItRemoved) {
    FakeShell shell;
    write_text(shell.lock_of("/a/1.qlmr"), lock_json(777, kNow));
    write_text(shell.lock_of("/a/2.qlmr"), "junk");
    write_text(shell.dir / "Locks" / "keep.txt", "not a lock");
    EXPECT_EQ(*project_locks_clear(shell.env), 2u);
    EXPECT_TRUE(fs::exists(shell.dir / "Locks" / "keep.txt"));
}

// A lock file written before a clean-up, and whether the clean-up keeps it.
struct LockFileCase {
    const char* project;
    std::string content;
    bool kept;
};

TEST(Locks, StartUpSweepRemovesDeadStaleAndUnreadableLocks) {
    FakeShell shell;
    shell.alive.insert(777);
    std::vector<LockFileCase> cases{
        {"/a/live.qlmr", lock_json(777, kNow - 5), true},
        {"/a/own.qlmr", lock_json(kOwnPid, kNow - 5), true},
        {"/a/stale.qlmr", lock_json(777, kNow - 120), false},
        {"/a/dead.qlmr", lock_json(778, kNow - 5), false},
        {"/a/junk.qlmr", "garbage", false},
    };
    for (const auto& c : cases) write_text(shell.lock_of(c.project), c.content);
    sweep_dead_locks(shell.env);
    for (const auto& c : cases) EXPECT_EQ(fs::exists(shell.lock_of(c.project)), c.kept) << c.project;
}

TEST(Locks, ReleasingOwnLocksLeavesEveryOtherHoldersLock) {
    FakeShell shell;
    shell.alive.insert(777);
    std::vector<LockFileCase> cases{
        {"/a/mine.qlmr", lock_json(kOwnPid, kNow - 5), false},
        {"/a/mine-too.qlmr", lock_json(kOwnPid, kNow - 100), false},
        {"/a/theirs.qlmr", lock_json(777, kNow - 5), true},
        {"/a/junk.qlmr", "garbage", true},
    };
    for (const auto& c : cases) write_text(shell.lock_of(c.project), c.content);
    release_own_locks(shell.env);
    for (const auto& c : cases) EXPECT_EQ(fs::exists(shell.lock_of(c.project)), c.kept) << c.project;
}

// Two real processes: a child holds the lock with its own pid; the parent is
// refused while the child lives and takes the lock over once it is gone.
TEST(Locks, ARunningSecondProcessHoldsTheLockUntilItDies) {
    TempDir dir;
    auto env_for = [&](uint32_t pid) {
        LockEnv env;
        env.app_dir = [&]() -> qm::Result<fs::path> {
            return dir.path();
        };
        env.now_secs = [] {
            return qm::now_secs();
        };
        env.process_alive = process_alive;
        env.own_pid = pid;
        return env;
    };
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    pid_t child = ::fork();
    if (child == 0) {
        auto status = project_lock_acquire(env_for(static_cast<uint32_t>(::getpid())), kProject);
        char byte = status.ok() && !status->held_by_other ? 'y' : 'n';
        (void)::write(ready[1], &byte, 1);
        ::pause();
        ::_exit(0);
    }
    char byte = 0;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    ASSERT_EQ(byte, 'y');

    LockEnv parent = env_for(static_cast<uint32_t>(::getpid()));
    auto blocked = project_lock_acquire(parent, kProject);
    ASSERT_TRUE(blocked.ok());
    EXPECT_TRUE(blocked->held_by_other);
    EXPECT_EQ(blocked->holder_pid, static_cast<uint32_t>(child));

    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    auto taken = project_lock_acquire(parent, kProject);
    ASSERT_TRUE(taken.ok());
    EXPECT_FALSE(taken->held_by_other);
    ::close(ready[0]);
    ::close(ready[1]);
}

TEST(Locks, ProcessAliveTellsLiveFromGone) {
    pid_t exited = ::fork();
    if (exited == 0) ::_exit(0);
    ::usleep(100000);  // exited, not yet reaped: a zombie
    EXPECT_FALSE(process_alive(static_cast<uint32_t>(exited)));
    ::waitpid(exited, nullptr, 0);
    EXPECT_TRUE(process_alive(static_cast<uint32_t>(::getpid())));
    EXPECT_TRUE(process_alive(1));
    EXPECT_FALSE(process_alive(0));
    EXPECT_FALSE(process_alive(4'000'000'000u));
}

}  // namespace
