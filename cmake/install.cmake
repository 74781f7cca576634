# `cmake --install build` puts the game and all its content in one folder, with a link to it on the PATH.
include(GNUInstallDirs)

set(game_folder ${CMAKE_INSTALL_LIBEXECDIR}/puddlewhisk)
install(TARGETS puddlewhisk DESTINATION ${game_folder})
install(DIRECTORY content/ ${PROJECT_BINARY_DIR}/content/ DESTINATION ${game_folder}/content
  PATTERN *.score EXCLUDE)

file(RELATIVE_PATH game_from_bin /${CMAKE_INSTALL_BINDIR} /${game_folder}/puddlewhisk)
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/launcher)
file(CREATE_LINK ${game_from_bin} ${PROJECT_BINARY_DIR}/launcher/puddlewhisk SYMBOLIC)
install(FILES ${PROJECT_BINARY_DIR}/launcher/puddlewhisk DESTINATION ${CMAKE_INSTALL_BINDIR})

install(FILES src/app/puddlewhisk.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES content/art/app/icon.svg RENAME puddlewhisk.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
