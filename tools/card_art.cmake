# The card pictures: every card's big and small picture, drawn from the card
# table into the built game's card picture folder during the build (never
# committed), and the game's icon at the sizes a window manager asks for,
# which the program carries as resources and the desktop install ships. They
# are drawn again when the drawing code or the card rows change.
#   ./host/card_pictures --sheet monsters ../../docs/card_pictures_monsters.png
#   ./host/card_pictures --sheet magic ../../docs/card_pictures_magic_traps.png
if(MORVASK_QT)
  find_package(Qt6 REQUIRED COMPONENTS Gui)
  file(GLOB _card_art_sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/tools/card_art/*.cpp")
  add_executable(card_pictures ${_card_art_sources} "${CMAKE_SOURCE_DIR}/src/cards/card_library.cpp"
                 ${MORVASK_CARD_SOURCES})
  target_include_directories(card_pictures PRIVATE "${CMAKE_SOURCE_DIR}/src")
  target_link_libraries(card_pictures PRIVATE Qt6::Gui)
  set_target_properties(card_pictures PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/host")
  # It runs in every build: keep it plain and optimised.
  target_compile_options(card_pictures PRIVATE -O2 -fno-sanitize=all)
  target_link_options(card_pictures PRIVATE -fno-sanitize=all)

  # The icon files in the desktop's folder layout (NxN/apps/morvask.png),
  # which the install ships, and beside each its bare pixels
  # (morvask.argb), which the program compiles in for its window icon
  # (src/qt/game_icon.h): the sizes here are the ones that icon offers.
  set(MORVASK_ICON_DIR "${CMAKE_BINARY_DIR}/desktop/icons")
  set(MORVASK_ICON_SIZES 16 24 32 48 64 128 256)
  set(MORVASK_ICON_FILES "")
  set(MORVASK_ICON_PIXEL_FILES "")
  set(_icon_commands "")
  foreach(size ${MORVASK_ICON_SIZES})
    set(_icon "${MORVASK_ICON_DIR}/${size}x${size}/apps/morvask")
    list(APPEND MORVASK_ICON_FILES "${_icon}.png")
    list(APPEND MORVASK_ICON_PIXEL_FILES "${_icon}.argb")
    list(APPEND _icon_commands COMMAND card_pictures --icon ${size} "${_icon}.png"
                               COMMAND card_pictures --icon ${size} "${_icon}.argb")
  endforeach()
  add_custom_command(
    OUTPUT ${MORVASK_ICON_FILES} ${MORVASK_ICON_PIXEL_FILES}
    ${_icon_commands}
    DEPENDS card_pictures
    COMMENT "Drawing the game's icon"
    VERBATIM)
  set(_card_pictures_stamp "${CMAKE_BINARY_DIR}/generated/card_pictures.stamp")
  add_custom_command(
    OUTPUT "${_card_pictures_stamp}"
    COMMAND card_pictures "${MORVASK_PROGRAM_DIR}/CARD_PIC"
    COMMAND ${CMAKE_COMMAND} -E touch "${_card_pictures_stamp}"
    DEPENDS card_pictures
    COMMENT "Drawing the card pictures"
    VERBATIM)
  add_custom_target(morvask_card_pictures ALL DEPENDS "${_card_pictures_stamp}" ${MORVASK_ICON_FILES}
                                                     ${MORVASK_ICON_PIXEL_FILES})
  add_dependencies(morvask-script morvask_card_pictures)
endif()
