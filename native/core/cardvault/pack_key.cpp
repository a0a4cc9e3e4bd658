/*
 * Serves the build's pack key; compiling stops when the macro is undefined.
 */
#include "cardvault/pack_key.h"

#ifndef QM_PACK_PUBLIC_KEY
#error "QM_PACK_PUBLIC_KEY must be defined by the build"
#endif

namespace qm::cardvault {

std::string_view built_in_pack_key() { return QM_PACK_PUBLIC_KEY; }

}  // namespace qm::cardvault
