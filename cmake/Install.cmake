# `cmake --install build --prefix DIR` lays out a game that runs from DIR: the programs in bin/, and the baked assets in
# share/games/velmora/assets/, where a program that has no assets beside it looks for them, whatever the platform's
# conventions for those folders. Not share/velmora/: with the prefix ~/.local, that is the player's data folder.

install(TARGETS velmora velmora-host RUNTIME DESTINATION bin)
install(DIRECTORY ${PROJECT_BINARY_DIR}/assets/ DESTINATION share/games/velmora/assets)

# The desktop's launcher: an entry in the menus, and the game's icon at the size that the baker draws and as a drawing.
install(FILES ${CMAKE_CURRENT_LIST_DIR}/velmora.desktop DESTINATION share/applications)
install(FILES ${PROJECT_BINARY_DIR}/assets/icon.png DESTINATION share/icons/hicolor/256x256/apps RENAME velmora.png)
install(FILES ${PROJECT_SOURCE_DIR}/resources/icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME velmora.svg)
