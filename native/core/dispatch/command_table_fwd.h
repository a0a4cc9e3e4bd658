#pragma once

namespace qm::dispatch {

// For headers that only name the table, such as the register_* functions:
// command_table.h brings the whole JSON library with Answer, so only the
// files that fill or call a table include it.
class Args;
class CommandTable;

}  // namespace qm::dispatch
