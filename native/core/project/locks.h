#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "base/result.h"

namespace qm::project {

// What the lock commands need from the shell; the app gives the real ones,
// tests give a fixed clock and a scripted liveness probe.
struct LockEnv {
    std::function<Result<std::filesystem::path>()> app_dir;
    std::function<uint64_t()> now_secs;
    std::function<bool(uint32_t pid)> process_alive;
    uint32_t own_pid = 0;
};

// A lock younger than this (seconds) whose process lives blocks others.
inline constexpr uint64_t kLockStaleSecs = 120;

struct LockHolder {
    uint32_t pid = 0;
    uint64_t refreshed_at = 0;
};

struct LockStatus {
    bool held_by_other = false;
    uint32_t holder_pid = 0;
};
nlohmann::ordered_json to_json(const LockStatus& s);

// "Locks/<first 32 hex digits of sha256(path)>.json" inside the data folder,
// creating the folder.
Result<std::filesystem::path> lock_file_for(const LockEnv& env, std::string_view project_path);

// The holder recorded in a lock file; none when unreadable or not JSON.
std::optional<LockHolder> read_holder(const std::filesystem::path& lock_file);

// True when the holder keeps this process off the project.
bool holder_blocks(const LockEnv& env, const LockHolder& holder);

Result<LockStatus> project_lock_acquire(const LockEnv& env, std::string_view path);
Status project_lock_refresh(const LockEnv& env, std::string_view path);
Status project_lock_release(const LockEnv& env, std::string_view path);
Result<uint32_t> project_locks_clear(const LockEnv& env);

// Start-up sweep: removes locks that are unreadable, stale or whose process
// is gone. Failures are ignored.
void sweep_dead_locks(const LockEnv& env);

// When the main window has gone (a quit, or its close): removes every lock
// this process holds, since no project is open here any more. Failures are
// ignored; the next start-up sweep takes what is left.
void release_own_locks(const LockEnv& env);

// kill(pid, 0): alive when it succeeds or is refused for permission.
bool process_alive(uint32_t pid);

}  // namespace qm::project
