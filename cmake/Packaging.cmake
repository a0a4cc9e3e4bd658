# What a desktop needs to offer Quillmere for project files: the desktop
# entry and the ".qlmr" MIME type, installed where the desktop looks, and
# checked by the desktop's own tools.
install(TARGETS quillmere RUNTIME DESTINATION bin)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/quillmere.desktop DESTINATION share/applications)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/quillmere-mime.xml DESTINATION share/mime/packages RENAME quillmere.xml)

find_program(DESKTOP_FILE_VALIDATE desktop-file-validate REQUIRED)
add_test(NAME packaging.desktop-entry COMMAND ${DESKTOP_FILE_VALIDATE} ${CMAKE_SOURCE_DIR}/packaging/quillmere.desktop)
add_test(NAME packaging.mime-type COMMAND ${CMAKE_SOURCE_DIR}/packaging/check-mime.sh ${CMAKE_SOURCE_DIR}/packaging/quillmere-mime.xml)
