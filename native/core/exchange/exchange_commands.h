#pragma once

#include <vector>

#include "dispatch/command_table_fwd.h"
#include "exchange/package_writer.h"
#include "platform/fs_ops.h"

namespace qm::exchange {

// Reads the `files` argument: a list whose entries are {path, content}
// objects (other keys ignored) or [path, content] pairs. Anything else is an
// "invalid args" error of the `files` key saying which entry is wrong.
std::vector<PackageFile> read_package_files(const dispatch::Args& args, const char* key);

// write_scriv_package. The package folder must lie where the page may write
// (`scope`): the home folder outside its hidden folders, the data folder, or
// a path the person chose in a save dialog.
void register_exchange_commands(dispatch::CommandTable& table, platform::ScopeProvider scope);

}  // namespace qm::exchange
