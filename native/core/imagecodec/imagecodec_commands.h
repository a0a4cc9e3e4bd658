#pragma once

#include "dispatch/command_table_fwd.h"

namespace qm::imagecodec {

// encode_webp.
void register_imagecodec_commands(dispatch::CommandTable& table);

}  // namespace qm::imagecodec
