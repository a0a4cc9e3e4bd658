/*
 * Supplies the release key compiled into the program; building without one fails.
 */
#include "release/release_key.h"

#ifndef QM_RELEASE_PUBLIC_KEY
#error "QM_RELEASE_PUBLIC_KEY must be defined by the build"
#endif

namespace qm::release {

std::string_view built_in_release_key() { return QM_RELEASE_PUBLIC_KEY; }

}  // namespace qm::release
