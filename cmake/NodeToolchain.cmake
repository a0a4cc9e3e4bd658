# The pinned Node.js and npm that scripts/setup-deps.sh puts in <build>/tools.
# Every step that runs the interface's toolchain goes through QM_NODE_ENV, so
# the tools' own `#!/usr/bin/env node` scripts find that Node and no other.
file(STRINGS ${CMAKE_SOURCE_DIR}/scripts/toolchain.env QM_NODE_VERSION_LINE REGEX "^NODE_VERSION=")
string(REGEX REPLACE "^NODE_VERSION=" "" QM_NODE_VERSION "${QM_NODE_VERSION_LINE}")
# A new pin configures again, and so meets the check below.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/scripts/toolchain.env)

set(QM_NODE_BIN_DIR ${CMAKE_BINARY_DIR}/tools/bin CACHE PATH
  "Folder holding the pinned node and npm (made by scripts/setup-deps.sh)")
set(QM_NODE ${QM_NODE_BIN_DIR}/node)
set(QM_NPM ${QM_NODE_BIN_DIR}/npm)

set(found "none")
if(EXISTS ${QM_NODE})
  execute_process(COMMAND ${QM_NODE} --version OUTPUT_VARIABLE found
    OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    set(found "one that does not start")
  endif()
endif()
if(NOT found STREQUAL "v${QM_NODE_VERSION}" OR NOT EXISTS ${QM_NPM})
  message(FATAL_ERROR
    "The interface is built with Node.js ${QM_NODE_VERSION} from ${QM_NODE_BIN_DIR}, "
    "and found ${found} there. Run `scripts/setup-deps.sh ${CMAKE_BINARY_DIR}` "
    "(make does it for you) to fetch it.")
endif()

set(QM_NODE_PATH "${QM_NODE_BIN_DIR}:$ENV{PATH}")
set(QM_NODE_ENV ${CMAKE_COMMAND} -E env "PATH=${QM_NODE_PATH}")
