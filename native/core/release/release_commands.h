#pragma once

#include <string>
#include <vector>

#include "dispatch/command_table_fwd.h"

namespace qm::release {

struct ReleaseEnv {
    // The keys a release notice may be signed with, 64 hex digits each.
    std::vector<std::string> trusted_keys;
};

// verify_release_notice.
void register_release_commands(dispatch::CommandTable& table, ReleaseEnv env);

}  // namespace qm::release
