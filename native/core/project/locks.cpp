/*
 * Records which process has a project open, as one small JSON file per project path in a common
 * folder. Acquire reads the recorded holder and writes this process's pid and the time unless that
 * holder blocks it; refresh renews the time and release deletes the file. A holder has to refresh
 * before kLockStaleSecs runs out, or another process may take the lock. The sweep, the clear and
 * the release of own locks walk the whole folder instead. The state lives on disk, while clock,
 * pid and liveness probe come from LockEnv.
 */
#include "project/locks.h"

#include <cerrno>
#include <csignal>
#include <sys/stat.h>
#include <system_error>

#include <sodium.h>
#include <nlohmann/json.hpp>

#include "base/files.h"
#include "base/os_error.h"
#include "base/utf8.h"
#include "project/qlmr_guard.h"

namespace qm::project {

namespace fs = std::filesystem;

nlohmann::ordered_json to_json(const LockStatus& s) {
    return {{"held_by_other", s.held_by_other}, {"holder_pid", s.holder_pid}};
}

namespace {

Result<fs::path> lock_dir(const LockEnv& env) {
    auto dir = env.app_dir();
    if (!dir) return dir.take_error();
    fs::path locks = *dir / "Locks";
    std::error_code ec;
    fs::create_directories(locks, ec);
    if (ec) return make_error(os_error_text(ec.value()));
    return locks;
}

// Hashing gives a file name of fixed length whatever the path holds: 16 digest bytes at two hex
// digits each, plus ".json", make 37 characters. A byte 0xa7 becomes "a7". The hash covers the
// path's text, so "/a/b.qlmr" and "/a/./b.qlmr" have different locks, and callers must keep to one
// spelling.
std::string lock_name(std::string_view project_path) {
    std::string text = to_valid_utf8(project_path);
    unsigned char digest[crypto_hash_sha256_BYTES];
    crypto_hash_sha256(digest, reinterpret_cast<const unsigned char*>(text.data()), text.size());
    static const char* hex = "0123456789abcdef";
    std::string out;
    for (size_t i = 0; i < 16; ++i) {
        out += hex[digest[i] >> 4];
        out += hex[digest[i] & 15];
    }
    return out + ".json";
}

Status write_lock(const LockEnv& env, const fs::path& file, std::string_view project_path) {
    nlohmann::ordered_json j;
    j["pid"] = env.own_pid;
    j["project"] = to_valid_utf8(project_path);
    j["refreshedAt"] = env.now_secs();
    // Written through a temporary so another copy never reads half a lock.
    return replace_file(file, j.dump(), Durability::Unflushed, ".tmp");
}

// Gives 0 for a value that is missing, negative or not an integer, so -5, 12.5 and "12" all read
// as 0. For a pid, 0 means no holder.
uint64_t whole_number(const nlohmann::json& obj, const char* key) {
    auto it = obj.find(key);
    if (it == obj.end()) return 0;
    if (it->is_number_unsigned()) return it->get<uint64_t>();
    if (it->is_number_integer()) {
        auto n = it->get<int64_t>();
        return n < 0 ? 0 : static_cast<uint64_t>(n);
    }
    return 0;
}

uint64_t age_of(const LockEnv& env, const LockHolder& h) {
    uint64_t now = env.now_secs();
    // A stamp ahead of the clock counts as age 0; plain unsigned subtraction would wrap to a huge
    // age and make the lock look stale. At time 1000, a stamp of 900 gives 100 and one of 1100
    // gives 0.
    return now > h.refreshed_at ? now - h.refreshed_at : 0;
}

}  // namespace

Result<fs::path> lock_file_for(const LockEnv& env, std::string_view project_path) {
    auto dir = lock_dir(env);
    if (!dir) return dir.take_error();
    return *dir / lock_name(project_path);
}

std::optional<LockHolder> read_holder(const fs::path& lock_file) {
    auto text = read_file(lock_file);
    if (!text) return std::nullopt;
    auto j = nlohmann::json::parse(*text, nullptr, false);
    if (j.is_discarded()) return std::nullopt;
    LockHolder h;
    // JSON that is not an object still yields a holder, with pid 0, which never blocks.
    if (!j.is_object()) return h;
    uint64_t pid = whole_number(j, "pid");
    // A pid too large for 32 bits becomes 0, because a cast would turn 4294967297 into 1 and name
    // an unrelated process.
    h.pid = pid > UINT32_MAX ? 0 : static_cast<uint32_t>(pid);
    h.refreshed_at = whole_number(j, "refreshedAt");
    return h;
}

bool holder_blocks(const LockEnv& env, const LockHolder& h) {
    if (h.pid == 0 || h.pid == env.own_pid) return false;
    // At 119 seconds the lock still counts if its process lives; at 120 it no longer does.
    if (age_of(env, h) >= kLockStaleSecs) return false;
    return env.process_alive(h.pid);
}

Result<LockStatus> project_lock_acquire(const LockEnv& env, std::string_view path) {
    QM_TRY(require_qlmr(path));
    auto file = lock_file_for(env, path);
    if (!file) return file.take_error();
    // Being held by another process is a successful answer carrying that pid, not an error. A lock
    // of our own does not block, so acquiring again just renews its time.
    if (auto h = read_holder(*file); h && holder_blocks(env, *h)) return LockStatus{true, h->pid};
    QM_TRY(write_lock(env, *file, path));
    return LockStatus{false, env.own_pid};
}

Status project_lock_refresh(const LockEnv& env, std::string_view path) {
    QM_TRY(require_qlmr(path));
    auto file = lock_file_for(env, path);
    if (!file) return file.take_error();
    auto h = read_holder(*file);
    // Another holder's lock is left alone even when stale, and the call still succeeds. A missing
    // or unreadable lock is written anew.
    if (h && h->pid != env.own_pid) return {};
    return write_lock(env, *file, path);
}

Status project_lock_release(const LockEnv& env, std::string_view path) {
    QM_TRY(require_qlmr(path));
    auto file = lock_file_for(env, path);
    if (!file) return file.take_error();
    if (auto h = read_holder(*file); h && h->pid == env.own_pid) {
        std::error_code ec;
        fs::remove(*file, ec);
    }
    return {};
}

Result<uint32_t> project_locks_clear(const LockEnv& env) {
    auto dir = lock_dir(env);
    if (!dir) return dir.take_error();
    uint32_t removed = 0;
    std::error_code ec;
    // Removes locks of live holders too. A listing error ends the loop, and the count so far is
    // returned.
    for (fs::directory_iterator it(*dir, ec), end; !ec && it != end; it.increment(ec)) {
        if (extension_of(it->path()) != "json") continue;
        std::error_code rm;
        if (fs::remove(it->path(), rm)) ++removed;
    }
    return removed;
}

namespace {

// Removes each lock file whose holder (none when unreadable) `goes` picks.
template <class Pick>
void remove_locks_where(const LockEnv& env, Pick goes) {
    auto dir = lock_dir(env);
    if (!dir) return;
    std::error_code ec;
    for (fs::directory_iterator it(*dir, ec), end; !ec && it != end; it.increment(ec)) {
        if (extension_of(it->path()) != "json") continue;
        if (!goes(read_holder(it->path()))) continue;
        std::error_code rm;
        fs::remove(it->path(), rm);
    }
}

}  // namespace

void sweep_dead_locks(const LockEnv& env) {
    remove_locks_where(env, [&](const std::optional<LockHolder>& h) {
        // The empty case must come first, since the other two tests dereference the holder.
        return !h || age_of(env, *h) >= kLockStaleSecs || !env.process_alive(h->pid);
    });
}

void release_own_locks(const LockEnv& env) {
    remove_locks_where(env, [&](const std::optional<LockHolder>& h) { return h && h->pid == env.own_pid; });
}

namespace {

// A process that has exited but not been reaped still answers kill(); its
// state letter in /proc says it is gone.
bool is_zombie(uint32_t pid) {
    auto stat = read_file("/proc/" + std::to_string(pid) + "/stat");
    if (!stat) return false;
    // The process name sits in parentheses and may itself contain ")", so the last one is sought.
    // In "12 (a) b) Z 1" the state letter is two characters after it.
    auto close = stat->rfind(')');
    return close != std::string::npos && close + 2 < stat->size() && (*stat)[close + 2] == 'Z';
}

}  // namespace

bool process_alive(uint32_t pid) {
    // kill() treats 0 and negative numbers as groups of processes, and 4294967295 would turn into
    // -1, so both ranges are refused first.
    if (pid == 0 || pid > static_cast<uint32_t>(INT32_MAX)) return false;
    bool answers = ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
    return answers && !is_zombie(pid);
}

}  // namespace qm::project
