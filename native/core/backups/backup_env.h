#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>

#include "base/result.h"

namespace qm::backups {

// What the backup commands need from the shell: the application data folder
// and a millisecond clock (a fake one in tests).
struct BackupEnv {
    std::function<Result<std::filesystem::path>()> app_dir;
    std::function<uint64_t()> now_millis;
};

}  // namespace qm::backups
