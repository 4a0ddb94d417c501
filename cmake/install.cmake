# The desktop install: `cmake --install BUILD --prefix PREFIX` puts the game
# in PREFIX/bin, its shipped folders (with the card pictures drawn by the
# build) in PREFIX/share/morvask, and its launcher, icons and software-centre
# entry where the desktop looks for them. Started from PREFIX/bin the game
# runs from a per-user program folder laid out from PREFIX/share/morvask.
include(GNUInstallDirs)

set(MORVASK_APP_ID "invalid.morvask.Morvask")
set(MORVASK_HOMEPAGE "https://morvask.invalid" CACHE STRING
    "Where the project and its screenshots (docs/) are published, for the software-centre entry")
configure_file("${CMAKE_SOURCE_DIR}/desktop/${MORVASK_APP_ID}.metainfo.xml.in"
               "${CMAKE_BINARY_DIR}/desktop/${MORVASK_APP_ID}.metainfo.xml" @ONLY)

if(MORVASK_QT)
  install(TARGETS morvask RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
  # The music players, which the program loads from ../lib/morvask when the
  # first track plays.
  install(TARGETS morvask_music LIBRARY DESTINATION "lib/morvask")
  # A sanitizer build links the game library as a shared library: it goes
  # beside the music players, where the installed program looks for it.
  if(MORVASK_GAME_LIBRARY_KIND STREQUAL "SHARED")
    install(TARGETS morvask_game LIBRARY DESTINATION "lib/morvask")
    set_target_properties(morvask PROPERTIES INSTALL_RPATH "$ORIGIN/../lib/morvask")
  endif()
  # The shipped folders as the build lays them out beside the program, but
  # only what ships: the source assets and the drawn card pictures, never
  # the files a game started from the build tree has written there.
  install(DIRECTORY "${CMAKE_SOURCE_DIR}/assets/" DESTINATION "${CMAKE_INSTALL_DATADIR}/morvask")
  install(DIRECTORY "${MORVASK_PROGRAM_DIR}/CARD_PIC/" DESTINATION "${CMAKE_INSTALL_DATADIR}/morvask/CARD_PIC"
          FILES_MATCHING PATTERN "*.JPG" PATTERN "*.jpg" PATTERN "*.png")
  install(FILES "${CMAKE_SOURCE_DIR}/desktop/${MORVASK_APP_ID}.desktop"
          DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
  install(FILES "${CMAKE_BINARY_DIR}/desktop/${MORVASK_APP_ID}.metainfo.xml"
          DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
  foreach(size ${MORVASK_ICON_SIZES})
    install(FILES "${MORVASK_ICON_DIR}/${size}x${size}/apps/morvask.png"
            DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps")
  endforeach()
  install(FILES "${CMAKE_SOURCE_DIR}/desktop/morvask.svg"
          DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps")
endif()
