#pragma once

#include <vector>

#include "dispatch/command_table_fwd.h"
#include "exchange/package_writer.h"

namespace qm::exchange {

// Reads the `files` argument: a list whose entries are {path, content}
// objects (other keys ignored) or [path, content] pairs. Anything else is an
// "invalid args" error of the `files` key saying which entry is wrong.
std::vector<PackageFile> read_package_files(const dispatch::Args& args, const char* key);

// write_scriv_package.
void register_exchange_commands(dispatch::CommandTable& table);

}  // namespace qm::exchange
