# The card and names packs that come with the application, so the library
# works offline from the first launch. scripts/make-pack.mjs builds them from
# content/packs/{cards,names}/*.json, signs them with a key pair made for
# this build and writes the public key as a source; the packs are embedded
# as a GResource under /app/packs/, which the page fetches from its own
# origin ("/packs/cards.json", "/packs/names.json"). Everything it makes
# lies in the build folder only.
set(QM_PACK_CONTENT_DIR ${CMAKE_SOURCE_DIR}/content/packs)
set(QM_PACKS_DIR ${CMAKE_BINARY_DIR}/packs)
file(GLOB QM_PACK_SOURCES CONFIGURE_DEPENDS
  ${QM_PACK_CONTENT_DIR}/cards/*.json ${QM_PACK_CONTENT_DIR}/names/*.json)

set(QM_BUNDLED_KEY_SOURCE ${QM_PACKS_DIR}/bundled_pack_key.cpp)
set(QM_PACK_ASSETS ${QM_PACKS_DIR}/assets/cards.json ${QM_PACKS_DIR}/assets/names.json)
add_custom_command(
  OUTPUT ${QM_PACK_ASSETS} ${QM_BUNDLED_KEY_SOURCE}
  COMMAND ${QM_NODE_ENV} ${QM_NODE} ${CMAKE_SOURCE_DIR}/scripts/make-pack.mjs
          --content ${QM_PACK_CONTENT_DIR} --out ${QM_PACKS_DIR}
  DEPENDS ${CMAKE_SOURCE_DIR}/scripts/make-pack.mjs ${QM_PACK_SOURCES}
  COMMENT "Signing the bundled content packs"
  VERBATIM)

set(QM_PACK_RESOURCE_XML ${QM_PACKS_DIR}/packs.gresource.xml)
set(QM_PACK_RESOURCE_C ${QM_PACKS_DIR}/packs-assets.c)
file(CONFIGURE OUTPUT ${QM_PACK_RESOURCE_XML} @ONLY CONTENT [=[<?xml version="1.0" encoding="UTF-8"?>
<gresources>
  <gresource prefix="/app/packs">
    <file>cards.json</file>
    <file>names.json</file>
  </gresource>
</gresources>
]=])
add_custom_command(
  OUTPUT ${QM_PACK_RESOURCE_C}
  COMMAND ${GLIB_COMPILE_RESOURCES} --sourcedir=${QM_PACKS_DIR}/assets --generate-source
          --c-name=qm_pack_assets --target=${QM_PACK_RESOURCE_C} ${QM_PACK_RESOURCE_XML}
  DEPENDS ${QM_PACK_ASSETS} ${QM_PACK_RESOURCE_XML}
  COMMENT "Embedding the bundled content packs"
  VERBATIM)
add_custom_target(content_packs DEPENDS ${QM_PACK_RESOURCE_C} ${QM_BUNDLED_KEY_SOURCE})
