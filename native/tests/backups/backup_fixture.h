#pragma once

#include <filesystem>
#include <set>
#include <string>

#include "backups/backup_env.h"
#include "backups/backup_names.h"
#include "support/temp_dir.h"

namespace qm::test {

// 14 November 2023, 22:13:20 UTC: every name of the fixtures is built from it.
inline constexpr uint64_t kT = 1'700'000'000'000;
inline constexpr uint64_t kMinute = 60'000;

// A data folder, a folder for projects and a clock that only moves when told.
struct BackupShell {
    TempDir root;
    uint64_t now = kT;
    backups::BackupEnv env;

    BackupShell() {
        env.app_dir = [this]() -> Result<std::filesystem::path> {
            return root / "data";
        };
        env.now_millis = [this] {
            return now;
        };
    }
    std::filesystem::path backups() const { return root / "data" / "Backups"; }
    std::filesystem::path project(const std::string& name) const { return root / "projects" / name; }

    // Puts a backup file in place; its content is its own name unless given.
    void put(const std::string& name, const std::string& content = {}) const {
        write_text(backups() / name, content.empty() ? name : content);
    }
    std::set<std::string> names() const {
        std::set<std::string> out;
        std::error_code ec;
        for (std::filesystem::directory_iterator it(backups(), ec), end; !ec && it != end; it.increment(ec))
            out.insert(it->path().filename().string());
        return out;
    }
};

// "<group>--<ts>[--<tag>[--<label>]].qlmr" at `minutes` before (or after) kT.
inline std::string at(const std::string& group, int64_t minutes, const std::string& rest = {}) {
    uint64_t ts = static_cast<uint64_t>(static_cast<int64_t>(kT) + minutes * static_cast<int64_t>(kMinute));
    return group + "--" + backups::format_ts(ts) + (rest.empty() ? "" : "--" + rest) + ".qlmr";
}

}  // namespace qm::test
