# Builds the interface with Vite and turns the output into a GResource bundle
# that is compiled into the executable, so nothing lies beside it at run time.
set(UI_DIR ${CMAKE_SOURCE_DIR}/ui)
set(UI_DIST ${CMAKE_BINARY_DIR}/ui-dist)
file(GLOB_RECURSE UI_SOURCES CONFIGURE_DEPENDS
  ${UI_DIR}/src/* ${UI_DIR}/public/* ${UI_DIR}/print/*
  ${CMAKE_SOURCE_DIR}/content/templates/*)
list(FILTER UI_SOURCES EXCLUDE REGEX "\\.test\\.(ts|tsx)$")
list(APPEND UI_SOURCES ${UI_DIR}/index.html ${UI_DIR}/vite.config.ts ${UI_DIR}/scripts/dictionaries.ts
  ${UI_DIR}/package.json ${UI_DIR}/tsconfig.json)

include(${CMAKE_SOURCE_DIR}/cmake/NodeToolchain.cmake)
find_program(GLIB_COMPILE_RESOURCES glib-compile-resources REQUIRED)

add_custom_command(
  OUTPUT ${UI_DIST}/.built
  COMMAND ${QM_NODE_ENV} ${QM_NPM} run --silent build -- --outDir ${UI_DIST} --emptyOutDir
  COMMAND ${CMAKE_COMMAND} -E touch ${UI_DIST}/.built
  WORKING_DIRECTORY ${UI_DIR}
  DEPENDS ${UI_SOURCES}
  COMMENT "Building the interface"
  VERBATIM)

set(UI_RESOURCE_XML ${CMAKE_BINARY_DIR}/ui-assets.gresource.xml)
set(UI_RESOURCE_C ${CMAKE_BINARY_DIR}/ui-assets.c)
add_custom_command(
  OUTPUT ${UI_RESOURCE_C}
  COMMAND ${CMAKE_COMMAND} -DDIST=${UI_DIST} -DXML=${UI_RESOURCE_XML}
          -P ${CMAKE_SOURCE_DIR}/cmake/WriteGResourceXml.cmake
  COMMAND ${GLIB_COMPILE_RESOURCES} --sourcedir=${UI_DIST} --generate-source
          --c-name=qm_ui_assets --target=${UI_RESOURCE_C} ${UI_RESOURCE_XML}
  DEPENDS ${UI_DIST}/.built ${CMAKE_SOURCE_DIR}/cmake/WriteGResourceXml.cmake
  COMMENT "Embedding the interface"
  VERBATIM)
add_custom_target(ui_assets DEPENDS ${UI_RESOURCE_C})
